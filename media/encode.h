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

// `coded` (a PNG or JPEG item) in the game's own packed form: its picture decoded and converted
// exactly as the game does when it loads it, then packed, so the game shows the same pixels
// from it, only sooner. Throws MediaError when the picture cannot be decoded or packed.
StoredItem PackedItem(const StoredItem& coded);

}  // namespace vlm
