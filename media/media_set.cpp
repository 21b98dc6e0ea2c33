#include "media/media_set.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <utility>
#include <vector>

#include "media/builtin_portraits.h"

namespace vlm {

void LoadBuiltinPortraits(ImageCollection& collection, bool big) {
  collection.Clear();
  for (int i = 0; i < kBuiltinPortraitCount; ++i) {
    SDL_Surface* picture = DrawBuiltinPortrait(i, big);
    if (!picture)
      throw MediaError(std::string("Built-in portrait '") + kBuiltinPortraitNames[i] +
                       "' could not be drawn");
    collection.Add(MakeMediaItem(kBuiltinPortraitNames[i], picture));
  }
}

MediaSet::MediaSet() {
  LoadBuiltinPortraits(IL_Players, false);
  LoadBuiltinPortraits(IL_PlayersBig, true);
}

void MediaSet::LoadAll(const std::string& media_folder) {
  const std::filesystem::path folder(media_folder);
  auto path = [&](const char* file) { return (folder / file).string(); };
  auto required = [&](ImageCollection& c, const char* file) {
    return [&c, p = path(file)] { c.Load(p); };
  };
  auto portraits = [&](ImageCollection& c, const char* file, bool big) {
    return [&c, p = path(file), big] {
      if (std::filesystem::exists(p)) {
        c.Load(p);
      } else if (c.Count() == 0) {
        LoadBuiltinPortraits(c, big);
      }
    };
  };
  // The files are decoded side by side, each into its own collection; the failure reported is
  // still the one of the first file in loading order.
  std::vector<std::function<void()>> jobs = {required(IL_Cards, kCardsFile),
                                             required(IL_Buttons, kButtonsFile),
                                             required(IL_Misc, kMiscFile),
                                             required(IL_Units, kUnitsFile),
                                             required(IL_Help, kHelpFile),
                                             portraits(IL_PlayersBig, kPlayersBigFile, true),
                                             portraits(IL_Players, kPlayersFile, false),
                                             required(IL_Btns, kBtnsFile)};
  std::vector<std::future<void>> running;
  running.reserve(jobs.size());
  for (auto& job : jobs) running.push_back(std::async(std::launch::async, job));
  std::exception_ptr first;
  for (auto& done : running) {
    try {
      done.get();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

MediaLoading::MediaLoading(std::string media_folder) : folder_(std::move(media_folder)) {
  loaded_ = std::async(std::launch::async, [folder = folder_] {
    auto media = std::make_unique<MediaSet>(MediaSet::PortraitsOnDemand{});
    media->LoadAll(folder);
    return media;
  });
}

std::unique_ptr<MediaSet> MediaLoading::Take() {
  return loaded_.get();
}

}  // namespace vlm
