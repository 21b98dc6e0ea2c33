#include "media/media_set.h"

#include <filesystem>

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
  IL_Cards.Load(path(kCardsFile));
  IL_Buttons.Load(path(kButtonsFile));
  IL_Misc.Load(path(kMiscFile));
  IL_Units.Load(path(kUnitsFile));
  IL_Help.Load(path(kHelpFile));
  if (std::filesystem::exists(path(kPlayersBigFile))) IL_PlayersBig.Load(path(kPlayersBigFile));
  if (std::filesystem::exists(path(kPlayersFile))) IL_Players.Load(path(kPlayersFile));
  IL_Btns.Load(path(kBtnsFile));
}

}  // namespace vlm
