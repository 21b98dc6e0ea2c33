// A small software painter for the game's procedural pictures: anti-aliased shapes filled with
// per-pixel shaders, value noise with a fixed seed, and export to an SDL surface. Everything is
// plain arithmetic, so the same source always paints the same bytes.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vlm::paint {

// A colour with channels 0..255 kept as floats while painting.
struct Rgb {
  float r = 0, g = 0, b = 0;
};

inline Rgb FromSdl(SDL_Color c) {
  return {float(c.r), float(c.g), float(c.b)};
}
inline Rgb Mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb Scale(Rgb c, float f) {
  return {c.r * f, c.g * f, c.b * f};
}
// Brightens (light > 0, towards white) or darkens (light < 0, towards black) a colour.
inline Rgb Light(Rgb c, float light) {
  return light >= 0 ? Mix(c, {255, 255, 255}, std::min(light, 1.0f))
                    : Scale(c, 1.0f + std::max(light, -1.0f));
}

struct Pt {
  float x = 0, y = 0;
};

// Axis-aligned box in pixels, used to bound the work of a fill.
struct Box {
  float x0, y0, x1, y1;
};

// Deterministic value noise in 0..1. With period > 0 the noise repeats every `period` units in
// x, so a picture can tile seamlessly.
float Noise(float x, float y, std::uint32_t seed, int period = 0);
// Several octaves of Noise, each half as strong and twice as fine; also in 0..1.
float Fbm(float x, float y, std::uint32_t seed, int octaves = 4, int period = 0);
// A hash of integers to 0..1, for scattering details.
float Hash01(std::uint32_t a, std::uint32_t b = 0, std::uint32_t seed = 0);

// Inside tests of the basic shapes, in pixel coordinates.
bool InEllipse(float x, float y, float cx, float cy, float rx, float ry);
bool InPolygon(float x, float y, const std::vector<Pt>& poly);  // even-odd rule
bool InRoundRect(float x, float y, Box b, float radius);
bool InCapsule(float x, float y, Pt a, Pt b, float radius);  // a thick line with round ends
Box BoundsOf(const std::vector<Pt>& poly);

class Canvas {
 public:
  // A canvas filled with `fill`. A transparent canvas starts with no coverage anywhere; pixels
  // that stay (mostly) uncovered become the colour key on export. `fill` is then the colour
  // that half-covered edges blend into, so choose what the picture will be drawn over.
  Canvas(int width, int height, Rgb fill, bool transparent = false);

  int width() const { return width_; }
  int height() const { return height_; }

  Rgb At(int x, int y) const { return pixels_[Index(x, y)]; }
  float CoverageAt(int x, int y) const { return coverage_[Index(x, y)]; }
  void Set(int x, int y, Rgb c, float opacity = 1.0f);

  // Paints every pixel of `box` that `inside` covers (4 x 4 samples a pixel) with the colour
  // `shader` gives at the pixel's centre, weighted by coverage and `opacity`.
  template <class Inside, class Shader>
  void Fill(Box box, Inside inside, Shader shader, float opacity = 1.0f) {
    const int x0 = std::max(0, int(std::floor(box.x0)));
    const int y0 = std::max(0, int(std::floor(box.y0)));
    const int x1 = std::min(width_ - 1, int(std::ceil(box.x1)));
    const int y1 = std::min(height_ - 1, int(std::ceil(box.y1)));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        int hits = 0;
        for (int sy = 0; sy < 4; ++sy)
          for (int sx = 0; sx < 4; ++sx)
            if (inside(x + (sx + 0.5f) / 4.0f, y + (sy + 0.5f) / 4.0f)) ++hits;
        if (hits == 0) continue;
        Set(x, y, shader(x + 0.5f, y + 0.5f), opacity * float(hits) / 16.0f);
      }
    }
  }

  // Paints every pixel of `box` with `shader`, weighted by the opacity `alpha` gives (0..1).
  template <class Shader, class Alpha>
  void Wash(Box box, Shader shader, Alpha alpha) {
    const int x0 = std::max(0, int(std::floor(box.x0)));
    const int y0 = std::max(0, int(std::floor(box.y0)));
    const int x1 = std::min(width_ - 1, int(std::ceil(box.x1)));
    const int y1 = std::min(height_ - 1, int(std::ceil(box.y1)));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const float a = alpha(x + 0.5f, y + 0.5f);
        if (a > 0) Set(x, y, shader(x + 0.5f, y + 0.5f), std::min(a, 1.0f));
      }
  }

  // A soft round light of `colour`: `strength` at (cx, cy), fading to nothing at `radius`.
  void Glow(float cx, float cy, float radius, Rgb colour, float strength);

  // Shorthands with a single colour.
  void Ellipse(float cx, float cy, float rx, float ry, Rgb c, float opacity = 1.0f);
  void Polygon(const std::vector<Pt>& poly, Rgb c, float opacity = 1.0f);
  void RoundRect(Box b, float radius, Rgb c, float opacity = 1.0f);
  void Line(Pt a, Pt b, float width, Rgb c, float opacity = 1.0f);
  void Rect(int x, int y, int w, int h, Rgb c);  // crisp, fully opaque

  // Lights and shades an opaque box as raised: lit on its top and left edges, shaded on the
  // bottom and right, `depth` pixels wide.
  void Bevel(int x, int y, int w, int h, int depth, float strength);

  // Darkens pixels that are covered but touch uncovered ones: a crisp dark rim that keeps
  // transparent pictures readable over any background.
  void OutlineEdges(Rgb c);

  // Removes coverage from every pixel inside the box (makes it transparent again).
  void Clear(Box b);

  // Copies `src` onto this canvas at (x, y), blending by the source's coverage times `opacity`.
  void Blit(const Canvas& src, int x, int y, float opacity = 1.0f);

  // A new 32-bit surface: SDL_PIXELFORMAT_RGB888 for an opaque canvas; SDL_PIXELFORMAT_ARGB8888
  // for a transparent one, where pixels covered less than half become `key` exactly with alpha
  // 0 and every other pixel is opaque. No painted pixel is left equal to the key.
  SDL_Surface* ToSurface(SDL_Color key = {255, 0, 255, 255}) const;

 private:
  int Index(int x, int y) const { return y * width_ + x; }

  int width_;
  int height_;
  bool transparent_;
  std::vector<Rgb> pixels_;
  std::vector<float> coverage_;
};

}  // namespace vlm::paint
