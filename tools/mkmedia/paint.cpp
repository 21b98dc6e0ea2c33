#include "tools/mkmedia/paint.h"

#include <algorithm>
#include <cmath>

#include "media/pixel_rows.h"
#include "tools/mkmedia/palette.h"

namespace vlm::art {
namespace {

Uint8 Clamp8(float v) {
  return static_cast<Uint8>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

SDL_Color Unpack(Uint32 p) {
  return SDL_Color{Uint8(p >> 16), Uint8(p >> 8), Uint8(p), Uint8(p >> 24)};
}
Uint32 Pack(SDL_Color c) {
  return (Uint32(c.a) << 24) | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | Uint32(c.b);
}

bool Clip(SDL_Surface* s, SDL_Rect& r) {
  const SDL_Rect all{0, 0, s->w, s->h};
  SDL_Rect out;
  if (!SDL_IntersectRect(&all, &r, &out)) return false;
  r = out;
  return true;
}

}  // namespace

SurfacePtr NewCanvas(int w, int h, SDL_Color fill) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) return s;
  SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
  for (int y = 0; y < h; ++y) std::fill_n(PixelRow<Uint32>(s.get(), y), w, Pack(fill));
  return s;
}

SDL_Color Mix(SDL_Color a, SDL_Color b, float t) {
  return SDL_Color{Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t),
                   Clamp8(a.b + (b.b - a.b) * t), Clamp8(a.a + (b.a - a.a) * t)};
}

SDL_Color Scale(SDL_Color c, float f) {
  return SDL_Color{Clamp8(c.r * f), Clamp8(c.g * f), Clamp8(c.b * f), c.a};
}

SDL_Color WithAlpha(SDL_Color c, Uint8 alpha) {
  return SDL_Color{c.r, c.g, c.b, alpha};
}

float Noise(int x, int y, std::uint32_t seed) {
  std::uint32_t h =
      seed * 0x9E3779B1u ^ std::uint32_t(x) * 0x85EBCA77u ^ std::uint32_t(y) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return (h >> 8) / float(1 << 24);
}

float SmoothNoise(float x, float y, float cell, std::uint32_t seed) {
  const float fx = x / cell, fy = y / cell;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const float tx = fx - ix, ty = fy - iy;
  const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const float a = Noise(ix, iy, seed), b = Noise(ix + 1, iy, seed);
  const float c = Noise(ix, iy + 1, seed), d = Noise(ix + 1, iy + 1, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

void Blend(SDL_Surface* s, int x, int y, SDL_Color c, float coverage) {
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return;
  const float a = std::clamp(c.a / 255.0f * coverage, 0.0f, 1.0f);
  if (a <= 0) return;
  Uint32& p = PixelRow<Uint32>(s, y)[x];
  const SDL_Color d = Unpack(p);
  const float da = d.a / 255.0f;
  const float oa = a + da * (1 - a);
  if (oa <= 0) return;
  auto mixc = [&](Uint8 sc, Uint8 dc) { return Clamp8((sc * a + dc * da * (1 - a)) / oa); };
  p = Pack(SDL_Color{mixc(c.r, d.r), mixc(c.g, d.g), mixc(c.b, d.b), Clamp8(oa * 255)});
}

void FillRect(SDL_Surface* s, SDL_Rect r, SDL_Color c) {
  if (!Clip(s, r)) return;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) Blend(s, x, y, c);
}

void VerticalGradient(SDL_Surface* s, SDL_Rect r, SDL_Color top, SDL_Color bottom) {
  const SDL_Rect full = r;
  if (!Clip(s, r)) return;
  for (int y = r.y; y < r.y + r.h; ++y) {
    const float t = full.h > 1 ? float(y - full.y) / (full.h - 1) : 0;
    const SDL_Color c = Mix(top, bottom, t);
    for (int x = r.x; x < r.x + r.w; ++x) Blend(s, x, y, c);
  }
}

// Coverage of a pixel by a rounded rectangle, with a one-pixel soft edge.
void FillRoundRect(SDL_Surface* s, SDL_Rect r, int radius, SDL_Color c) {
  radius = std::min({radius, r.w / 2, r.h / 2});
  SDL_Rect area = r;
  if (!Clip(s, area)) return;
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float cx = std::clamp(px, float(r.x + radius), float(r.x + r.w - radius));
      const float cy = std::clamp(py, float(r.y + radius), float(r.y + r.h - radius));
      const float d = std::hypot(px - cx, py - cy);
      const float cover = radius > 0 ? std::clamp(radius - d + 0.5f, 0.0f, 1.0f) : 1.0f;
      Blend(s, x, y, c, cover);
    }
}

void FillEllipse(SDL_Surface* s, float cx, float cy, float rx, float ry, SDL_Color c) {
  const int x0 = int(std::floor(cx - rx - 1)), x1 = int(std::ceil(cx + rx + 1));
  const int y0 = int(std::floor(cy - ry - 1)), y1 = int(std::ceil(cy + ry + 1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float edge = (1 - d) * std::min(rx, ry);
      Blend(s, x, y, c, std::clamp(edge + 0.5f, 0.0f, 1.0f));
    }
}

// Even-odd scanline fill with 4 x 4 supersampling for soft edges.
void FillPolygon(SDL_Surface* s, const std::vector<std::pair<float, float>>& pts, SDL_Color c) {
  if (pts.size() < 3) return;
  float minx = pts[0].first, maxx = minx, miny = pts[0].second, maxy = miny;
  for (auto [x, y] : pts) {
    minx = std::min(minx, x), maxx = std::max(maxx, x);
    miny = std::min(miny, y), maxy = std::max(maxy, y);
  }
  const int x0 = std::max(0, int(std::floor(minx))), x1 = std::min(s->w - 1, int(std::ceil(maxx)));
  const int y0 = std::max(0, int(std::floor(miny))), y1 = std::min(s->h - 1, int(std::ceil(maxy)));
  if (x0 > x1 || y0 > y1) return;
  std::vector<float> cover(std::size_t(x1 - x0 + 1));
  std::vector<float> xs;
  for (int y = y0; y <= y1; ++y) {
    std::fill(cover.begin(), cover.end(), 0.0f);
    for (int sub = 0; sub < 4; ++sub) {
      const float sy = y + (sub + 0.5f) / 4;
      xs.clear();
      for (std::size_t i = 0; i < pts.size(); ++i) {
        auto [ax, ay] = pts[i];
        auto [bx, by] = pts[(i + 1) % pts.size()];
        if ((ay <= sy && by > sy) || (by <= sy && ay > sy))
          xs.push_back(ax + (sy - ay) / (by - ay) * (bx - ax));
      }
      std::sort(xs.begin(), xs.end());
      for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
        for (int x = x0; x <= x1; ++x)
          for (int sx = 0; sx < 4; ++sx) {
            const float fx = x + (sx + 0.5f) / 4;
            if (fx >= xs[i] && fx < xs[i + 1]) cover[std::size_t(x - x0)] += 1.0f / 16;
          }
    }
    for (int x = x0; x <= x1; ++x) Blend(s, x, y, c, cover[std::size_t(x - x0)]);
  }
}

void Line(SDL_Surface* s, float x0, float y0, float x1, float y1, float width, SDL_Color c) {
  const float dx = x1 - x0, dy = y1 - y0;
  const float len = std::hypot(dx, dy);
  if (len <= 0) return FillEllipse(s, x0, y0, width / 2, width / 2, c);
  const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  FillPolygon(s, {{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}},
              c);
}

void Outline(SDL_Surface* s, SDL_Rect r, int w, SDL_Color c) {
  FillRect(s, {r.x, r.y, r.w, w}, c);
  FillRect(s, {r.x, r.y + r.h - w, r.w, w}, c);
  FillRect(s, {r.x, r.y + w, w, r.h - 2 * w}, c);
  FillRect(s, {r.x + r.w - w, r.y + w, w, r.h - 2 * w}, c);
}

void Bevel(SDL_Surface* s, SDL_Rect r, int width, bool sunken) {
  const SDL_Color light{255, 245, 220, 110}, dark{0, 0, 0, 130};
  const SDL_Color top = sunken ? dark : light, bottom = sunken ? light : dark;
  for (int i = 0; i < width; ++i) {
    FillRect(s, {r.x + i, r.y + i, r.w - 2 * i, 1}, top);
    FillRect(s, {r.x + i, r.y + i + 1, 1, r.h - 2 * i - 1}, top);
    FillRect(s, {r.x + i + 1, r.y + r.h - 1 - i, r.w - 2 * i - 1, 1}, bottom);
    FillRect(s, {r.x + r.w - 1 - i, r.y + i + 1, 1, r.h - 2 * i - 2}, bottom);
  }
}

void Texture(SDL_Surface* s, SDL_Rect r, float strength, float cell, std::uint32_t seed) {
  if (!Clip(s, r)) return;
  for (int y = r.y; y < r.y + r.h; ++y) {
    Uint32* row = PixelRow<Uint32>(s, y);
    for (int x = r.x; x < r.x + r.w; ++x) {
      const float n = 0.6f * SmoothNoise(x, y, cell, seed) +
                      0.3f * SmoothNoise(x, y, cell / 3, seed + 1) + 0.1f * Noise(x, y, seed + 2);
      SDL_Color c = Unpack(row[x]);
      const Uint8 a = c.a;
      c = Scale(c, 1 + (n - 0.5f) * 2 * strength);
      c.a = a;
      row[x] = Pack(c);
    }
  }
}

void Vignette(SDL_Surface* s, SDL_Rect r, float strength) {
  const SDL_Rect full = r;
  if (!Clip(s, r)) return;
  for (int y = r.y; y < r.y + r.h; ++y) {
    Uint32* row = PixelRow<Uint32>(s, y);
    for (int x = r.x; x < r.x + r.w; ++x) {
      const float dx = (x + 0.5f - full.x) / full.w * 2 - 1,
                  dy = (y + 0.5f - full.y) / full.h * 2 - 1;
      const float d = std::min(1.0f, (dx * dx + dy * dy) / 2);
      SDL_Color c = Unpack(row[x]);
      const Uint8 a = c.a;
      c = Scale(c, 1 - strength * d * d);
      c.a = a;
      row[x] = Pack(c);
    }
  }
}

void Panel(SDL_Surface* s, SDL_Rect r, PanelStyle style, std::uint32_t seed, int radius) {
  namespace p = palette;
  // Shadow, gold rim, then the body.
  FillRoundRect(s, {r.x, r.y, r.w, r.h}, radius, p::kOutline);
  FillRoundRect(s, {r.x + 1, r.y + 1, r.w - 2, r.h - 2}, radius, p::kGoldDark);
  FillRoundRect(s, {r.x + 2, r.y + 2, r.w - 4, r.h - 4}, radius - 1, p::kGold);
  FillRoundRect(s, {r.x + 3, r.y + 3, r.w - 6, r.h - 6}, radius - 2, p::kGoldDark);
  const SDL_Rect body{r.x + 4, r.y + 4, r.w - 8, r.h - 8};
  switch (style) {
    case PanelStyle::Parchment:
      VerticalGradient(s, body, p::kParchmentLight, p::kParchment);
      Texture(s, body, 0.10f, 24, seed);
      Vignette(s, body, 0.35f);
      break;
    case PanelStyle::Stone:
      VerticalGradient(s, body, p::kStone, p::kStoneDark);
      Texture(s, body, 0.18f, 16, seed);
      Vignette(s, body, 0.4f);
      break;
    case PanelStyle::Night:
      VerticalGradient(s, body, p::kDusk, p::kNight);
      Texture(s, body, 0.12f, 20, seed);
      Vignette(s, body, 0.4f);
      break;
  }
  Bevel(s, body, p::kBevel);
}

void ControlPlace(SDL_Surface* s, SDL_Rect r, SDL_Color inside) {
  FillRect(s, {r.x - 2, r.y - 2, r.w + 4, r.h + 4}, palette::kGoldDark);
  FillRect(s, {r.x - 1, r.y - 1, r.w + 2, r.h + 2}, palette::kOutline);
  FillRect(s, r, inside);
  Bevel(s, {r.x - 2, r.y - 2, r.w + 4, r.h + 4}, 1, true);
}

void Paste(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
  SurfacePtr argb(SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return;
  for (int sy = 0; sy < argb->h; ++sy) {
    const Uint32* row = PixelRow<Uint32>(argb.get(), sy);
    for (int sx = 0; sx < argb->w; ++sx) Blend(dst, x + sx, y + sy, Unpack(row[sx]));
  }
}

}  // namespace vlm::art
