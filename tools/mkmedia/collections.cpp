#include "tools/mkmedia/collections.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "media/encode.h"
#include "media/media_set.h"
#include "media/pixel_rows.h"
#include "tools/mkmedia/art_board.h"
#include "tools/mkmedia/art_cards.h"
#include "tools/mkmedia/art_portraits.h"
#include "tools/mkmedia/screen_art.h"

namespace vlm::art {
namespace {

constexpr int kJpegQuality = 90;

// Items of one collection must have unique, non-empty names and whole patterns.
void Check(const std::string& file, const ArtList& items) {
  std::set<std::string> names;
  for (const ArtItem& item : items) {
    if (!item.picture) throw std::runtime_error(file + ": item '" + item.name + "' has no picture");
    if (!names.insert(item.name).second)
      throw std::runtime_error(file + ": two items named '" + item.name + "'");
    if (item.transparent && item.encoding == Encoding::Jpeg)
      throw std::runtime_error(file + ": item '" + item.name +
                               "' needs PNG to keep its colour key");
    const int w = item.picture->w, h = item.picture->h;
    if ((item.pattern_width && w % item.pattern_width) ||
        (item.pattern_height && h % item.pattern_height))
      throw std::runtime_error(file + ": item '" + item.name + "' is not whole patterns");
  }
}

void Write(const std::filesystem::path& folder, const char* file, const ArtList& items) {
  Check(file, items);
  std::vector<StoredItem> stored;
  stored.reserve(items.size());
  for (const ArtItem& item : items) stored.push_back(Store(item));
  WriteFileAtomically((folder / file).string(), EncodeContainer(stored));
}

void Append(ArtList& to, ArtList from) {
  for (ArtItem& item : from) to.push_back(std::move(item));
}

}  // namespace

StoredItem Store(const ArtItem& item) {
  SurfacePtr argb(SDL_ConvertSurfaceFormat(item.picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  SurfacePtr rgb;
  if (argb)
    rgb.reset(SDL_CreateRGBSurfaceWithFormat(0, argb->w, argb->h, 24, SDL_PIXELFORMAT_RGB24));
  if (!rgb) throw std::runtime_error(std::string("Cannot convert picture: ") + SDL_GetError());
  for (int y = 0; y < argb->h; ++y) {
    const auto* src = PixelRow<const Uint32>(argb.get(), y);
    auto* dst = PixelRow<Uint8>(rgb.get(), y);
    for (int x = 0; x < argb->w; ++x, dst += 3) {
      const Uint32 p = src[x];
      const bool hole = item.transparent && (p >> 24) < 128;
      dst[0] = hole ? item.key.r : Uint8(p >> 16);
      dst[1] = hole ? item.key.g : Uint8(p >> 8);
      dst[2] = hole ? item.key.b : Uint8(p);
    }
  }
  StoredItem stored;
  stored.name = item.name;
  stored.pattern_width = item.pattern_width;
  stored.pattern_height = item.pattern_height;
  stored.transparent = item.transparent;
  stored.key = item.key;
  stored.format = item.encoding == Encoding::Jpeg ? ImageFormat::Jpeg : ImageFormat::Png;
  stored.data = EncodePicture(rgb.get(), stored.format, kJpegQuality);
  // Kept as the pixels the game draws, which it reads far faster than it decodes a picture.
  return PackedItem(stored);
}

void PlaceAt(ArtList& items, const std::string& name, std::size_t index) {
  auto it = std::find_if(items.begin(), items.end(),
                         [&](const ArtItem& item) { return item.name == name; });
  if (it == items.end()) throw std::runtime_error("No picture named '" + name + "'");
  if (index >= items.size()) throw std::runtime_error("Too few pictures to place '" + name + "'");
  ArtItem moved = std::move(*it);
  items.erase(it);
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), std::move(moved));
}

void WriteAllCollections(const std::string& folder_name) {
  const std::filesystem::path folder(folder_name);
  std::filesystem::create_directories(folder);

  Write(folder, kCardsFile, DrawCardFaces());
  Write(folder, kButtonsFile, DrawScreensAndButtons());

  ArtList misc = DrawTitlesAndOverlays();
  Append(misc, DrawBoardPieces());
  PlaceAt(misc, "shade", kShadeIndex);
  Write(folder, kMiscFile, misc);

  Write(folder, kUnitsFile, DrawDialogBackgrounds());
  Write(folder, kHelpFile, DrawHelpPages());
  Write(folder, kPlayersBigFile, DrawPortraitItems(true));
  Write(folder, kPlayersFile, DrawPortraitItems(false));
  Write(folder, kBtnsFile, DrawHostButtons());
}

}  // namespace vlm::art
