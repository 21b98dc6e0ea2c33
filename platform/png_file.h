// Writing a surface as a PNG file with libpng (the driver's pictures of frames).
#pragma once

#include <SDL.h>

#include <string>

namespace vlm {

// Writes `surface` (any pixel format) to `path` as 8-bit RGB; false with the reason in `error`.
bool WritePng(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace vlm
