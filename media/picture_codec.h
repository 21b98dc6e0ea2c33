// Decoding the PNG and JPEG pictures a collection may store, with libpng and libjpeg: the only
// coded picture formats the game reads (its own media hold packed pixels, media/packed_pixels.h),
// so it links no other codec.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vlm {

// A new surface holding the decoded picture, or nullptr with the reason in `error`. A picture
// whose size is not `width` x `height` (its header's, already checked against the decode
// budget) is refused before its pixels are decoded.
SDL_Surface* DecodePng(const std::vector<std::uint8_t>& bytes, int width, int height,
                       std::string& error);
SDL_Surface* DecodeJpeg(const std::vector<std::uint8_t>& bytes, int width, int height,
                        std::string& error);

}  // namespace vlm
