#include "media/collection.h"

#include <algorithm>
#include <atomic>

#include "media/container.h"
#include "media/packed_pixels.h"
#include "media/picture_codec.h"
#include "media/picture_header.h"
#include "media/pixel_rows.h"

namespace vlm {
namespace {

Uint16 To565(Uint8 r, Uint8 g, Uint8 b) {
  return static_cast<Uint16>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// Decodes one stored picture; failures name `where` (file and item) and belong to `file`.
SurfaceHandle DecodePicture(const StoredItem& stored, const std::string& where,
                            const std::string& file) {
  int w = 0, h = 0;
  if (!ReadPictureSize(stored.format, stored.data, w, h))
    throw MediaError(where + ": corrupt picture (no readable header)", file);
  std::string error;
  SurfaceHandle picture;
  switch (stored.format) {
    case ImageFormat::Png:
      picture.reset(DecodePng(stored.data, w, h, error));
      break;
    case ImageFormat::Jpeg:
      picture.reset(DecodeJpeg(stored.data, w, h, error));
      break;
    case ImageFormat::Rgb565:
      picture.reset(UnpackPixels(stored.data, w, h, error));
      break;
  }
  if (!picture) throw MediaError(where + ": corrupt picture (" + error + ")", file);
  return picture;
}

std::string ItemPlace(const std::string& path, std::size_t index, const std::string& name) {
  return "Media file '" + path + "', item " + std::to_string(index) + " '" + EscapedItemName(name) +
         "'";
}

// Refuses, before anything is decoded, a file whose pictures declare more than any picture, or
// the whole collection, could need.
void CheckDecodeBudget(const std::vector<StoredItem>& stored, const std::string& path) {
  std::int64_t total = 0;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    const std::string where = ItemPlace(path, i, stored[i].name);
    int w = 0, h = 0;
    if (!ReadPictureSize(stored[i].format, stored[i].data, w, h))
      throw MediaError(where + ": corrupt picture (no readable header)", path);
    const std::int64_t pixels = std::int64_t{w} * h;
    if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide ||
        pixels > kMaxPicturePixels)
      throw MediaError(where + ": picture size " + std::to_string(w) + " x " + std::to_string(h) +
                           " out of range",
                       path);
    total += pixels;
    if (total > kMaxCollectionPixels)
      throw MediaError("Media file '" + path + "': its pictures are too large together (over " +
                           std::to_string(kMaxCollectionPixels) + " pixels)",
                       path);
  }
}

}  // namespace

int MediaItem::PatternCount() const {
  const int columns = picture->w / Width();
  const int rows = picture->h / Height();
  return std::max(1, columns * rows);
}

SDL_Rect MediaItem::PatternRect(int pattern) const {
  const int count = PatternCount();
  pattern %= count;
  if (pattern < 0) pattern += count;
  const int columns = std::max(1, picture->w / Width());
  return SDL_Rect{(pattern % columns) * Width(), (pattern / columns) * Height(), Width(), Height()};
}

namespace {

// The item of an RGB565 picture whose keyed pixels, if any, are exactly the key's value.
MediaItem FinishItem(std::string name, SurfaceHandle picture, int pattern_width, int pattern_height,
                     bool transparent, SDL_Color key) {
  const Uint16 key565 = To565(key.r, key.g, key.b);
  KeyedSpans spans;
  if (transparent) {
    SDL_SetColorKey(picture.get(), SDL_TRUE, key565);
    spans = KeyedSpans::Find(picture.get(), key565);
  }
  MediaItem item;
  item.name = std::move(name);
  item.picture = std::move(picture);
  item.pattern_width = pattern_width;
  item.pattern_height = pattern_height;
  item.transparent = transparent;
  item.key = key;
  item.spans = std::move(spans);
  static std::atomic<std::uint64_t> made{0};  // collections are decoded side by side
  item.serial = ++made;
  return item;
}

}  // namespace

MediaItem MakeMediaItem(std::string name, SDL_Surface* picture, int pattern_width,
                        int pattern_height, bool transparent, SDL_Color key) {
  SurfaceHandle source(picture);
  if (!source || source->w <= 0 || source->h <= 0)
    throw MediaError("Image '" + name + "' has no picture");
  SurfaceHandle argb(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  SurfaceHandle out(
      SDL_CreateRGBSurfaceWithFormat(0, source->w, source->h, 16, SDL_PIXELFORMAT_RGB565));
  if (!argb || !out) throw MediaError("Image '" + name + "': " + SDL_GetError());

  // Convert by hand so the key stays exact: a real colour that rounds onto the key's RGB565
  // value is nudged by one step of green instead of turning into a hole.
  const Uint16 key565 = To565(key.r, key.g, key.b);
  for (int y = 0; y < argb->h; ++y) {
    const auto* src = PixelRow<const Uint32>(argb.get(), y);
    auto* dst = PixelRow<Uint16>(out.get(), y);
    for (int x = 0; x < argb->w; ++x) {
      const Uint32 p = src[x];
      const Uint8 a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (transparent && (a < 128 || (r == key.r && g == key.g && b == key.b))) {
        dst[x] = key565;
        continue;
      }
      Uint16 v = To565(r, g, b);
      if (transparent && v == key565) v ^= 0x20;
      dst[x] = v;
    }
  }
  return FinishItem(std::move(name), std::move(out), pattern_width, pattern_height, transparent,
                    key);
}

MediaItem DecodeStoredItem(const StoredItem& stored, const std::string& file, std::size_t index) {
  const std::string where = ItemPlace(file, index, stored.name);
  SurfaceHandle picture = DecodePicture(stored, where, file);
  if (stored.pattern_width > picture->w || stored.pattern_height > picture->h)
    throw MediaError(where + ": pattern larger than the picture", file);
  // Packed pixels are the game's own, keyed pixels included: they are taken as they are.
  if (stored.format == ImageFormat::Rgb565)
    return FinishItem(stored.name, std::move(picture), stored.pattern_width, stored.pattern_height,
                      stored.transparent, stored.key);
  try {
    return MakeMediaItem(stored.name, picture.release(), stored.pattern_width,
                         stored.pattern_height, stored.transparent, stored.key);
  } catch (const MediaError& e) {
    throw MediaError(where + ": " + e.what(), file);
  }
}

void ImageCollection::Load(const std::string& path) {
  const std::vector<StoredItem> stored = DecodeContainer(ReadFileBytes(path), path);
  CheckDecodeBudget(stored, path);
  std::vector<MediaItem> loaded;
  loaded.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i)
    loaded.push_back(DecodeStoredItem(stored[i], path, i));
  items_ = std::move(loaded);
}

int ImageCollection::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].name == name) return static_cast<int>(i);
  return -1;
}

const MediaItem& ImageCollection::Find(std::string_view name) const {
  const int index = IndexOf(name);
  if (index < 0) throw MediaError("Image '" + std::string(name) + "' not found");
  return items_[static_cast<std::size_t>(index)];
}

const MediaItem& ImageCollection::Item(std::size_t index) const {
  if (index >= items_.size())
    throw MediaError("Image index " + std::to_string(index) + " out of range (" +
                     std::to_string(items_.size()) + " items)");
  return items_[index];
}

namespace {

// Whether SDL's blit of `item` onto `dst` is a plain copy of the picture's pixels (all but the
// keyed ones): both RGB565, no blending or modulation asked of the picture.
bool PlainCopy(const MediaItem& item, const SDL_Surface* dst) {
  SDL_Surface* picture = item.picture.get();
  if (dst->format->format != SDL_PIXELFORMAT_RGB565 ||
      picture->format->format != SDL_PIXELFORMAT_RGB565)
    return false;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  Uint8 alpha = 255, r = 255, g = 255, b = 255;
  SDL_GetSurfaceBlendMode(picture, &blend);
  SDL_GetSurfaceAlphaMod(picture, &alpha);
  SDL_GetSurfaceColorMod(picture, &r, &g, &b);
  if (blend != SDL_BLENDMODE_NONE || alpha != 255 || r != 255 || g != 255 || b != 255) return false;
  // The runs were found for the key the picture has now; a key set or cleared since then would
  // not be honoured by them.
  const bool keyed = SDL_HasColorKey(picture);
  return keyed == item.transparent && (!keyed || !item.spans.Empty());
}

}  // namespace

bool ImageCollection::CopiesPlainly(const MediaItem& item, const SDL_Surface* dst) {
  return PlainCopy(item, dst);
}

void ImageCollection::Draw(SDL_Surface* dst, const MediaItem& item, int x, int y, int pattern) {
  SDL_Rect from = item.PatternRect(pattern);
  if (PlainCopy(item, dst)) {
    BlitRows(item.picture.get(), from, dst, x, y, item.transparent ? &item.spans : nullptr);
    return;
  }
  SDL_Rect to{x, y, from.w, from.h};
  SDL_BlitSurface(item.picture.get(), &from, dst, &to);
}

void ImageCollection::DrawClipped(SDL_Surface* dst, const MediaItem& item, int x, int y,
                                  int pattern, const SDL_Rect& clip) {
  SDL_Rect saved;
  SDL_GetClipRect(dst, &saved);
  SDL_Rect inside;
  if (SDL_IntersectRect(&saved, &clip, &inside)) {
    SDL_SetClipRect(dst, &inside);
    Draw(dst, item, x, y, pattern);
  }
  SDL_SetClipRect(dst, &saved);
}

void ImageCollection::DrawScaled(SDL_Surface* dst, const MediaItem& item, int pattern,
                                 const SDL_Rect& target) {
  const SDL_Rect from = item.PatternRect(pattern);
  if (target.w <= 0 || target.h <= 0) return;
  if (target.w == from.w && target.h == from.h) return Draw(dst, item, target.x, target.y, pattern);
  if (dst->format->format != SDL_PIXELFORMAT_RGB565) {
    SDL_Rect src = from, to = target;
    SDL_BlitScaled(item.picture.get(), &src, dst, &to);
    return;
  }
  SDL_Rect area;
  SDL_Rect bounds;
  SDL_GetClipRect(dst, &bounds);
  if (!SDL_IntersectRect(&bounds, &target, &area)) return;
  const SDL_Surface* src = item.picture.get();
  Uint32 key = 0;
  const bool keyed = SDL_GetColorKey(item.picture.get(), &key) == 0;
  if (SDL_MUSTLOCK(dst)) SDL_LockSurface(dst);
  for (int dy = area.y; dy < area.y + area.h; ++dy) {
    const int sy =
        from.y + static_cast<int>(static_cast<long long>(dy - target.y) * from.h / target.h);
    const auto* row = PixelRow<const Uint16>(src, sy);
    auto* out = PixelRow<Uint16>(dst, dy);
    for (int dx = area.x; dx < area.x + area.w; ++dx) {
      const int sx =
          from.x + static_cast<int>(static_cast<long long>(dx - target.x) * from.w / target.w);
      const Uint16 p = row[sx];
      if (!keyed || p != key) out[dx] = p;
    }
  }
  if (SDL_MUSTLOCK(dst)) SDL_UnlockSurface(dst);
}

}  // namespace vlm
