#include "media/picture_codec.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace vlm {

SDL_Surface* DecodePng(const std::vector<std::uint8_t>& bytes, int width, int height,
                       std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    error = image.message;
    return nullptr;
  }
  if (static_cast<int>(image.width) != width || static_cast<int>(image.height) != height) {
    png_image_free(&image);
    error = "the picture's size differs from its header's";
    return nullptr;
  }
  // ARGB8888 is B, G, R, A in memory on this little-endian layout; SDL's own name for the
  // byte order keeps it right on any machine.
  image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    png_image_free(&image);
    error = SDL_GetError();
    return nullptr;
  }
  if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
    error = image.message;
    png_image_free(&image);
    SDL_FreeSurface(surface);
    return nullptr;
  }
  png_image_free(&image);
  return surface;
}

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// the decoder with the message kept.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf back;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JpegFailed(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->back, 1);
}

void JpegWarning(j_common_ptr /*info*/, int /*level*/) {}  // damaged data decodes as it can

}  // namespace

SDL_Surface* DecodeJpeg(const std::vector<std::uint8_t>& bytes, int width, int height,
                        std::string& error) {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JpegFailed;
  errors.manager.emit_message = JpegWarning;
  // Set before the jump point and read after it, so volatile.
  SDL_Surface* volatile surface = nullptr;
  if (setjmp(errors.back) != 0) {
    jpeg_destroy_decompress(&info);
    SDL_FreeSurface(surface);
    error = errors.message;
    return nullptr;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (static_cast<int>(info.image_width) != width ||
      static_cast<int>(info.image_height) != height) {
    jpeg_destroy_decompress(&info);
    error = "the picture's size differs from its header's";
    return nullptr;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (info.output_components != 3) {
    jpeg_destroy_decompress(&info);
    error = "unexpected colour components";
    return nullptr;
  }
  surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  if (!surface) {
    jpeg_destroy_decompress(&info);
    error = SDL_GetError();
    return nullptr;
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = static_cast<Uint8*>(surface->pixels) +
                   static_cast<std::size_t>(info.output_scanline) * surface->pitch;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return surface;
}

}  // namespace vlm
