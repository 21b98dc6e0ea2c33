#include "tools/mkmedia/art_canvas.h"

#include <stdexcept>

#include "media/pixel_rows.h"

namespace vlm::art {

ArtItem ItemFromCanvas(std::string name, const paint::Canvas& canvas, bool transparent,
                       int pattern_width, int pattern_height) {
  SurfacePtr picture(canvas.ToSurface(palette::kKey));
  if (!picture) throw std::runtime_error("Cannot create the picture of " + name);
  return MakeItem(std::move(name), std::move(picture), transparent, pattern_width, pattern_height);
}

int Letter(paint::Canvas& canvas, const std::string& text, const TextStyle& style, int x, int y,
           Align align) {
  SurfacePtr s = RenderText(text, style);  // ARGB8888
  if (!s) return 0;
  x = AlignedLeft(x, s->w, align);
  for (int yy = 0; yy < s->h; ++yy) {
    const auto* row = PixelRow<const Uint32>(s.get(), yy);
    for (int xx = 0; xx < s->w; ++xx) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[xx], s->format, &r, &g, &b, &a);
      if (a) canvas.Set(x + xx, y + yy, {float(r), float(g), float(b)}, float(a) / 255.0f);
    }
  }
  return s->w;
}

int FitSize(const std::string& text, TextStyle style, int width, int min_size) {
  for (; style.size > min_size; --style.size)
    if (TextWidth(text, style) <= width) return style.size;
  return min_size;
}

}  // namespace vlm::art
