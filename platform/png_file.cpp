#include "platform/png_file.h"

#include <png.h>

namespace vlm {

bool WritePng(SDL_Surface* surface, const std::string& path, std::string& error) {
  // R, G, B in memory on any machine.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
  if (!rgb) {
    error = SDL_GetError();
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(rgb->w);
  image.height = static_cast<png_uint_32>(rgb->h);
  image.format = PNG_FORMAT_RGB;
  const bool written =
      png_image_write_to_file(&image, path.c_str(), 0, rgb->pixels, rgb->pitch, nullptr) != 0;
  if (!written) error = image.message;
  png_image_free(&image);
  SDL_FreeSurface(rgb);
  return written;
}

}  // namespace vlm
