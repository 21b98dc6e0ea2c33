#include "media/packed_pixels.h"

#include <zstd.h>

#include <cstring>
#include <memory>

#include "media/pixel_rows.h"

namespace vlm {
namespace {

constexpr std::size_t kHeaderBytes = 4;
// Slow to write, as fast to read as any level: the builder writes the files once.
constexpr int kLevel = 9;

void SwapToLittleEndian(Uint16* pixels, std::size_t count) {
  if constexpr (SDL_BYTEORDER == SDL_BIG_ENDIAN)
    for (std::size_t i = 0; i < count; ++i) pixels[i] = SDL_SwapLE16(pixels[i]);
}

}  // namespace

std::vector<std::uint8_t> PackPixels(const SDL_Surface* picture, std::string& error) {
  if (!picture || picture->format->format != SDL_PIXELFORMAT_RGB565) {
    error = "not an RGB565 picture";
    return {};
  }
  const int w = picture->w, h = picture->h;
  if (w <= 0 || h <= 0 || w > 0xFFFF || h > 0xFFFF) {
    error = "picture size out of range";
    return {};
  }
  std::vector<Uint16> rows(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    std::memcpy(rows.data() + static_cast<std::size_t>(y) * w, PixelRow<const Uint16>(picture, y),
                static_cast<std::size_t>(w) * 2);
  SwapToLittleEndian(rows.data(), rows.size());
  const std::size_t raw = rows.size() * 2;
  std::vector<std::uint8_t> out(kHeaderBytes + ZSTD_compressBound(raw));
  out[0] = w & 0xFF, out[1] = w >> 8, out[2] = h & 0xFF, out[3] = h >> 8;
  const std::size_t packed =
      ZSTD_compress(out.data() + kHeaderBytes, out.size() - kHeaderBytes, rows.data(), raw, kLevel);
  if (ZSTD_isError(packed)) {
    error = ZSTD_getErrorName(packed);
    return {};
  }
  out.resize(kHeaderBytes + packed);
  return out;
}

bool PackedSize(std::span<const std::uint8_t> data, int& width, int& height) {
  if (data.size() < kHeaderBytes) return false;
  width = data[0] | (data[1] << 8);
  height = data[2] | (data[3] << 8);
  return true;
}

SDL_Surface* UnpackPixels(std::span<const std::uint8_t> data, int width, int height,
                          std::string& error) {
  int w = 0, h = 0;
  if (!PackedSize(data, w, h) || w != width || h != height || w <= 0 || h <= 0) {
    error = "the picture's size differs from its header's";
    return nullptr;
  }
  const std::span<const std::uint8_t> frame = data.subspan(kHeaderBytes);
  const std::size_t raw = static_cast<std::size_t>(w) * h * 2;
  // The frame says how much it holds before anything is decompressed.
  if (ZSTD_getFrameContentSize(frame.data(), frame.size()) != raw) {
    error = "the pixels do not match the picture's size";
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 16, SDL_PIXELFORMAT_RGB565);
  if (!surface) {
    error = SDL_GetError();
    return nullptr;
  }
  // Rows of an odd width are padded in the surface: those go through a buffer.
  const bool direct = surface->pitch == w * 2;
  std::vector<std::uint8_t> buffer(direct ? 0 : raw);
  void* target = direct ? surface->pixels : buffer.data();
  std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
  const std::size_t got =
      context ? ZSTD_decompressDCtx(context.get(), target, raw, frame.data(), frame.size()) : 0;
  if (!context || ZSTD_isError(got) || got != raw) {
    error = !context            ? "out of memory"
            : ZSTD_isError(got) ? ZSTD_getErrorName(got)
                                : "short pixels";
    SDL_FreeSurface(surface);
    return nullptr;
  }
  if (!direct)
    for (int y = 0; y < h; ++y)
      std::memcpy(PixelRow<Uint16>(surface, y), buffer.data() + static_cast<std::size_t>(y) * w * 2,
                  static_cast<std::size_t>(w) * 2);
  for (int y = 0; y < h; ++y) SwapToLittleEndian(PixelRow<Uint16>(surface, y), w);
  return surface;
}

}  // namespace vlm
