#include "tools/mkmedia/art_icons.h"

#include <algorithm>
#include <vector>

#include "tools/mkmedia/palette.h"

namespace vlm::art {

using paint::Light;
using paint::Pt;
using paint::Rgb;

namespace {

// Draws in a unit square scaled into the box, keeping the aspect ratio.
struct Frame {
  float x0, y0, s;
  Pt P(float u, float v) const { return {x0 + u * s, y0 + v * s}; }
  std::vector<Pt> Poly(std::initializer_list<Pt> units) const {
    std::vector<Pt> out;
    for (const Pt& p : units) out.push_back(P(p.x, p.y));
    return out;
  }
};

void LitPolygon(paint::Canvas& c, const std::vector<Pt>& poly, Rgb base) {
  const paint::Box b = paint::BoundsOf(poly);
  const float bw = std::max(1.0f, b.x1 - b.x0), bh = std::max(1.0f, b.y1 - b.y0);
  c.Fill(
      b, [&](float x, float y) { return paint::InPolygon(x, y, poly); },
      [&](float x, float y) {
        return Light(base, 0.35f - 0.7f * ((x - b.x0) / bw * 0.45f + (y - b.y0) / bh * 0.55f));
      });
}

// An icon's colour, lit and shaded.
struct Tones {
  Rgb base, light, dark;
};

void TempleIcon(paint::Canvas& c, const Frame& f, const Tones& t) {
  const Rgb base = t.base, light = t.light;
  LitPolygon(c, f.Poly({{0.05f, 0.38f}, {0.5f, 0.06f}, {0.95f, 0.38f}}), light);
  for (float u : {0.16f, 0.42f, 0.68f})
    LitPolygon(c, f.Poly({{u, 0.42f}, {u + 0.16f, 0.42f}, {u + 0.16f, 0.82f}, {u, 0.82f}}), light);
  LitPolygon(c, f.Poly({{0.05f, 0.84f}, {0.95f, 0.84f}, {0.95f, 0.96f}, {0.05f, 0.96f}}), base);
}

void ManaIcon(paint::Canvas& c, const Frame& f, const Tones& t) {
  const float s = f.s;
  const Rgb base = t.base, light = t.light, dark = t.dark;
  const auto gem = f.Poly({{0.5f, 0.04f}, {0.86f, 0.4f}, {0.5f, 0.96f}, {0.14f, 0.4f}});
  c.Polygon(gem, dark);
  LitPolygon(c, f.Poly({{0.5f, 0.04f}, {0.86f, 0.4f}, {0.5f, 0.5f}, {0.14f, 0.4f}}), light);
  LitPolygon(c, f.Poly({{0.14f, 0.4f}, {0.5f, 0.5f}, {0.5f, 0.96f}}), base);
  c.Line(f.P(0.34f, 0.3f), f.P(0.46f, 0.18f), std::max(1.0f, s * 0.06f), {255, 255, 255}, 0.8f);
}

void QuarryIcon(paint::Canvas& c, const Frame& f, const Tones&) {
  const float s = f.s;
  c.Line(f.P(0.22f, 0.92f), f.P(0.72f, 0.22f), std::max(1.5f, s * 0.11f),
         paint::FromSdl(palette::kWood));
  LitPolygon(c,
             f.Poly({{0.3f, 0.12f}, {0.6f, 0.1f}, {0.95f, 0.38f}, {0.66f, 0.26f}, {0.32f, 0.26f}}),
             {190, 194, 204});
}

void StoneIcon(paint::Canvas& c, const Frame& f, const Tones& t) {
  const Rgb base = t.base;
  for (int row = 0; row < 3; ++row) {
    const float v = 0.12f + 0.28f * float(row);
    const float shift = row % 2 ? 0.0f : 0.2f;
    for (float u = -0.2f + shift; u < 0.95f; u += 0.42f) {
      const float u0 = std::max(0.05f, u), u1 = std::min(0.95f, u + 0.38f);
      if (u1 - u0 > 0.08f)
        LitPolygon(c, f.Poly({{u0, v}, {u1, v}, {u1, v + 0.24f}, {u0, v + 0.24f}}), base);
    }
  }
}

void GoldMineIcon(paint::Canvas& c, const Frame& f, const Tones& t) {
  const float s = f.s;
  const Rgb light = t.light;
  LitPolygon(c, f.Poly({{0.0f, 0.95f}, {0.3f, 0.2f}, {0.55f, 0.05f}, {1.0f, 0.6f}, {1.0f, 0.95f}}),
             paint::FromSdl(palette::kStone));
  c.Fill(
      {f.P(0.3f, 0.45f).x, f.P(0.3f, 0.45f).y, f.P(0.72f, 0.95f).x, f.P(0.72f, 0.95f).y},
      [&](float px, float py) {
        const Pt c0 = f.P(0.51f, 0.62f);
        return (py >= c0.y && px >= f.P(0.3f, 0).x && px <= f.P(0.72f, 0).x &&
                py <= f.P(0, 0.95f).y) ||
               paint::InEllipse(px, py, c0.x, c0.y, 0.21f * s, 0.17f * s);
      },
      [](float, float) {
        return Rgb{16, 12, 10};
      });
  c.Line(f.P(0.28f, 0.95f), f.P(0.28f, 0.55f), std::max(1.0f, s * 0.07f),
         paint::FromSdl(palette::kWood));
  c.Line(f.P(0.74f, 0.95f), f.P(0.74f, 0.55f), std::max(1.0f, s * 0.07f),
         paint::FromSdl(palette::kWood));
  c.Ellipse(f.P(0.52f, 0.86f).x, f.P(0.52f, 0.86f).y, 0.1f * s, 0.07f * s, light);
}

void GoldIcon(paint::Canvas& c, const Frame& f, const Tones& t) {
  const float s = f.s;
  const Rgb base = t.base, light = t.light, dark = t.dark;
  for (int i = 0; i < 3; ++i) {
    const Pt p = f.P(0.5f, 0.78f - 0.2f * float(i));
    c.Ellipse(p.x, p.y + 0.05f * s, 0.42f * s, 0.16f * s, dark);
    c.Ellipse(p.x, p.y, 0.42f * s, 0.16f * s, i == 2 ? light : base);
  }
  c.Ellipse(f.P(0.5f, 0.38f).x, f.P(0.5f, 0.38f).y, 0.2f * s, 0.06f * s, dark, 0.7f);
}

}  // namespace

void PaintIcon(paint::Canvas& c, Icon icon, float x, float y, float w, float h, SDL_Color colour) {
  const float s = std::min(w, h);
  const Frame f{x + (w - s) / 2, y + (h - s) / 2, s};
  const Rgb base = paint::FromSdl(colour);
  const Tones t{base, Light(base, 0.45f), Light(base, -0.5f)};
  switch (icon) {
    case Icon::Temple:
      return TempleIcon(c, f, t);
    case Icon::Mana:
      return ManaIcon(c, f, t);
    case Icon::Quarry:
      return QuarryIcon(c, f, t);
    case Icon::Stone:
      return StoneIcon(c, f, t);
    case Icon::GoldMine:
      return GoldMineIcon(c, f, t);
    case Icon::Gold:
      return GoldIcon(c, f, t);
  }
}

}  // namespace vlm::art
