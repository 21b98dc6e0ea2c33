#include "media/picture_header.h"

#include <cstring>

#include "media/packed_pixels.h"

namespace vlm {
namespace {

std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
         std::uint32_t(p[3]);
}
unsigned BigEndian16(const std::uint8_t* p) {
  return (unsigned(p[0]) << 8) | p[1];
}

bool PngSize(std::span<const std::uint8_t> d, int& width, int& height) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (d.size() < 24 || std::memcmp(d.data(), kSignature, 8) != 0) return false;
  if (std::memcmp(d.data() + 12, "IHDR", 4) != 0) return false;
  const std::uint32_t w = BigEndian32(d.data() + 16), h = BigEndian32(d.data() + 20);
  if (w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// Walks the JPEG markers up to the first start-of-frame, which holds the picture size.
bool JpegSize(std::span<const std::uint8_t> d, int& width, int& height) {
  if (d.size() < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
  std::size_t pos = 2;
  while (pos + 4 <= d.size()) {
    if (d[pos] != 0xFF) return false;
    const std::uint8_t marker = d[pos + 1];
    if (marker == 0xFF) {  // fill byte
      ++pos;
      continue;
    }
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      pos += 2;
      continue;
    }
    const unsigned length = BigEndian16(d.data() + pos + 2);
    if (length < 2) return false;
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (length < 7 || pos + 9 > d.size()) return false;
      height = static_cast<int>(BigEndian16(d.data() + pos + 5));
      width = static_cast<int>(BigEndian16(d.data() + pos + 7));
      return true;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // end or scan before any frame
    pos += 2 + length;
  }
  return false;
}

}  // namespace

bool ReadPictureSize(ImageFormat format, std::span<const std::uint8_t> data, int& width,
                     int& height) {
  switch (format) {
    case ImageFormat::Png:
      return PngSize(data, width, height);
    case ImageFormat::Jpeg:
      return JpegSize(data, width, height);
    case ImageFormat::Rgb565:
      return PackedSize(data, width, height);
  }
  return false;
}

}  // namespace vlm
