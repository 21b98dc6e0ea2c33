// Reads the size a stored picture (PNG, JPEG or packed pixels) declares, before decoding it, so a
// damaged or hostile header cannot make the decoder allocate a giant surface.
#pragma once

#include <cstdint>
#include <span>

#include "media/container.h"

namespace vlm {

// True and the declared size when the bytes start like a picture of `format`.
bool ReadPictureSize(ImageFormat format, std::span<const std::uint8_t> data, int& width,
                     int& height);

}  // namespace vlm
