#include "media/paint_canvas.h"

#include "media/pixel_rows.h"

namespace vlm::paint {

namespace {

std::uint32_t Mix32(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

float Lattice(int x, int y, std::uint32_t seed) {
  return float(
             Mix32(std::uint32_t(x) * 0x9E3779B1U ^ Mix32(std::uint32_t(y) + seed * 0x85EBCA77U)) &
             0xFFFFFF) /
         float(0xFFFFFF);
}

float Smooth(float t) {
  return t * t * (3 - 2 * t);
}

int Wrap(int v, int period) {
  if (period <= 0) return v;
  v %= period;
  return v < 0 ? v + period : v;
}

std::uint8_t Channel(float v) {
  return std::uint8_t(std::clamp(int(std::lround(v)), 0, 255));
}

}  // namespace

float Hash01(std::uint32_t a, std::uint32_t b, std::uint32_t seed) {
  return float(Mix32(a * 0x27d4eb2dU ^ Mix32(b ^ Mix32(seed + 0x165667b1U))) & 0xFFFFFF) /
         float(0xFFFFFF);
}

float Noise(float x, float y, std::uint32_t seed, int period) {
  const int ix = int(std::floor(x));
  const int iy = int(std::floor(y));
  const float fx = Smooth(x - float(ix));
  const float fy = Smooth(y - float(iy));
  const int x0 = Wrap(ix, period);
  const int x1 = Wrap(ix + 1, period);
  const float a = Lattice(x0, iy, seed), b = Lattice(x1, iy, seed);
  const float c = Lattice(x0, iy + 1, seed), d = Lattice(x1, iy + 1, seed);
  return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

float Fbm(float x, float y, std::uint32_t seed, int octaves, int period) {
  float sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += Noise(x, y, seed + std::uint32_t(i) * 101U, period) * weight;
    total += weight;
    weight *= 0.5f;
    x *= 2;
    y *= 2;
    period *= 2;
  }
  return sum / total;
}

bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
  const float dx = (x - cx) / rx, dy = (y - cy) / ry;
  return dx * dx + dy * dy <= 1.0f;
}

bool InPolygon(float x, float y, const std::vector<Pt>& poly) {
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Pt& a = poly[i];
    const Pt& b = poly[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool InRoundRect(float x, float y, Box b, float radius) {
  if (x < b.x0 || x > b.x1 || y < b.y0 || y > b.y1) return false;
  const float cx = std::clamp(x, b.x0 + radius, b.x1 - radius);
  const float cy = std::clamp(y, b.y0 + radius, b.y1 - radius);
  const float dx = x - cx, dy = y - cy;
  return dx * dx + dy * dy <= radius * radius;
}

bool InCapsule(float x, float y, Pt a, Pt b, float radius) {
  const float vx = b.x - a.x, vy = b.y - a.y;
  const float len2 = vx * vx + vy * vy;
  float t = len2 > 0 ? ((x - a.x) * vx + (y - a.y) * vy) / len2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  const float dx = x - (a.x + vx * t), dy = y - (a.y + vy * t);
  return dx * dx + dy * dy <= radius * radius;
}

Box BoundsOf(const std::vector<Pt>& poly) {
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const Pt& p : poly) {
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

Canvas::Canvas(int width, int height, Rgb fill, bool transparent)
    : width_(width),
      height_(height),
      transparent_(transparent),
      pixels_(std::size_t(width) * std::size_t(height), fill),
      coverage_(std::size_t(width) * std::size_t(height), transparent ? 0.0f : 1.0f) {}

void Canvas::Set(int x, int y, Rgb c, float opacity) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || opacity <= 0) return;
  const int i = Index(x, y);
  pixels_[i] = Mix(pixels_[i], c, opacity);
  coverage_[i] = coverage_[i] + (1 - coverage_[i]) * opacity;
}

void Canvas::Glow(float cx, float cy, float radius, Rgb colour, float strength) {
  Wash(
      {cx - radius, cy - radius, cx + radius, cy + radius}, [&](float, float) { return colour; },
      [&](float x, float y) {
        const float d = std::hypot(x - cx, y - cy) / radius;
        return d >= 1 ? 0.0f : strength * (1 - d) * (1 - d);
      });
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry, Rgb c, float opacity) {
  Fill(
      {cx - rx, cy - ry, cx + rx, cy + ry},
      [&](float x, float y) { return InEllipse(x, y, cx, cy, rx, ry); },
      [&](float, float) { return c; }, opacity);
}

void Canvas::Polygon(const std::vector<Pt>& poly, Rgb c, float opacity) {
  Fill(
      BoundsOf(poly), [&](float x, float y) { return InPolygon(x, y, poly); },
      [&](float, float) { return c; }, opacity);
}

void Canvas::RoundRect(Box b, float radius, Rgb c, float opacity) {
  Fill(
      b, [&](float x, float y) { return InRoundRect(x, y, b, radius); },
      [&](float, float) { return c; }, opacity);
}

void Canvas::Line(Pt a, Pt b, float width, Rgb c, float opacity) {
  const float r = width / 2;
  Fill(
      {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
       std::max(a.y, b.y) + r},
      [&](float x, float y) { return InCapsule(x, y, a, b, r); }, [&](float, float) { return c; },
      opacity);
}

void Canvas::Rect(int x, int y, int w, int h, Rgb c) {
  for (int yy = std::max(0, y); yy < std::min(height_, y + h); ++yy)
    for (int xx = std::max(0, x); xx < std::min(width_, x + w); ++xx) {
      pixels_[Index(xx, yy)] = c;
      coverage_[Index(xx, yy)] = 1;
    }
}

void Canvas::Bevel(int x, int y, int w, int h, int depth, float strength) {
  for (int d = 0; d < depth; ++d) {
    const float f = strength * (1.0f - float(d) / float(depth));
    for (int xx = x + d; xx < x + w - d; ++xx) {
      if (xx < 0 || xx >= width_) continue;
      if (y + d >= 0 && y + d < height_) pixels_[Index(xx, y + d)] = Light(At(xx, y + d), f);
      const int yb = y + h - 1 - d;
      if (yb >= 0 && yb < height_) pixels_[Index(xx, yb)] = Light(At(xx, yb), -f);
    }
    for (int yy = y + d + 1; yy < y + h - d - 1; ++yy) {
      if (yy < 0 || yy >= height_) continue;
      if (x + d >= 0 && x + d < width_) pixels_[Index(x + d, yy)] = Light(At(x + d, yy), f);
      const int xr = x + w - 1 - d;
      if (xr >= 0 && xr < width_) pixels_[Index(xr, yy)] = Light(At(xr, yy), -f);
    }
  }
}

void Canvas::OutlineEdges(Rgb c) {
  std::vector<bool> edge(pixels_.size(), false);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      if (coverage_[Index(x, y)] < 0.5f) continue;
      bool touches = false;
      for (int d = 0; d < 4 && !touches; ++d) {
        const int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
        if (nx >= 0 && ny >= 0 && nx < width_ && ny < height_ && coverage_[Index(nx, ny)] < 0.5f)
          touches = true;
      }
      edge[Index(x, y)] = touches;
    }
  for (std::size_t i = 0; i < edge.size(); ++i)
    if (edge[i]) pixels_[i] = Mix(pixels_[i], c, 0.75f);
}

void Canvas::Clear(Box b) {
  for (int y = std::max(0, int(b.y0)); y < std::min(height_, int(b.y1)); ++y)
    for (int x = std::max(0, int(b.x0)); x < std::min(width_, int(b.x1)); ++x)
      coverage_[Index(x, y)] = 0;
}

void Canvas::Blit(const Canvas& src, int x, int y, float opacity) {
  for (int sy = 0; sy < src.height_; ++sy)
    for (int sx = 0; sx < src.width_; ++sx)
      Set(x + sx, y + sy, src.At(sx, sy), src.CoverageAt(sx, sy) * opacity);
}

SDL_Surface* Canvas::ToSurface(SDL_Color key) const {
  const Uint32 format = transparent_ ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, format);
  if (!s) return nullptr;
  for (int y = 0; y < height_; ++y) {
    auto* row = PixelRow<Uint32>(s, y);
    for (int x = 0; x < width_; ++x) {
      const int i = Index(x, y);
      if (transparent_ && coverage_[i] < 0.5f) {
        row[x] = SDL_MapRGBA(s->format, key.r, key.g, key.b, 0);
        continue;
      }
      std::uint8_t r = Channel(pixels_[i].r), g = Channel(pixels_[i].g), b = Channel(pixels_[i].b);
      if (r == key.r && g == key.g && b == key.b) g = std::uint8_t(g == 0 ? 8 : g - 8);
      row[x] = SDL_MapRGBA(s->format, r, g, b, 255);
    }
  }
  return s;
}

}  // namespace vlm::paint
