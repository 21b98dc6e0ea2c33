// Encoding pictures into the bytes a collection file stores (used by the media builder and tests).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "media/container.h"

namespace vlm {

// PNG (lossless) or JPEG (at `jpeg_quality`, 1-100) bytes of `picture`. The same surface always
// gives the same bytes. Throws MediaError when the encoder fails.
std::vector<std::uint8_t> EncodePicture(SDL_Surface* picture, ImageFormat format,
                                        int jpeg_quality = 92);

}  // namespace vlm
