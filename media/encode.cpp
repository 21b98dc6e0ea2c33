#include "media/encode.h"

#include <SDL_image.h>

#include <cstring>

#include "media/collection.h"
#include "media/packed_pixels.h"

namespace vlm {
namespace {

// An SDL write stream that appends to a byte vector (SDL has no growable memory stream).
SDL_RWops* VectorWriter(std::vector<std::uint8_t>& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->hidden.unknown.data2 = nullptr;  // write position
  rw->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(
        static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
  };
  rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
    auto pos = reinterpret_cast<std::intptr_t>(self->hidden.unknown.data2);
    Sint64 next = whence == RW_SEEK_SET   ? offset
                  : whence == RW_SEEK_CUR ? pos + offset
                                          : static_cast<Sint64>(bytes.size()) + offset;
    if (next < 0) return -1;
    self->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<std::intptr_t>(next));
    return next;
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* ptr, size_t size, size_t num) -> size_t {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
    auto pos =
        static_cast<std::size_t>(reinterpret_cast<std::intptr_t>(self->hidden.unknown.data2));
    const std::size_t n = size * num;
    if (bytes.size() < pos + n) bytes.resize(pos + n);
    if (n) std::memcpy(bytes.data() + pos, ptr, n);
    self->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<std::intptr_t>(pos + n));
    return num;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

}  // namespace

std::vector<std::uint8_t> EncodePicture(SDL_Surface* picture, ImageFormat format,
                                        int jpeg_quality) {
  std::vector<std::uint8_t> bytes;
  SDL_RWops* rw = VectorWriter(bytes);
  if (!rw) throw MediaError(std::string("Cannot encode picture: ") + SDL_GetError());
  const int result = format == ImageFormat::Png ? IMG_SavePNG_RW(picture, rw, 1)
                                                : IMG_SaveJPG_RW(picture, rw, 1, jpeg_quality);
  if (result != 0 || bytes.empty())
    throw MediaError(std::string("Cannot encode picture: ") + IMG_GetError());
  return bytes;
}

StoredItem PackedItem(const StoredItem& coded) {
  const MediaItem decoded = DecodeStoredItem(coded, "(" + coded.name + ")", 0);
  std::string error;
  StoredItem packed = coded;
  packed.format = ImageFormat::Rgb565;
  packed.data = PackPixels(decoded.picture.get(), error);
  if (packed.data.empty()) throw MediaError("Cannot pack picture '" + coded.name + "': " + error);
  return packed;
}

}  // namespace vlm
