#include "tools/mkmedia/art_card_scenes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/mkmedia/art_canvas.h"

namespace vlm::art::scene {

namespace pal = palette;
using paint::Box;
using paint::Canvas;
using paint::Fbm;
using paint::Hash01;
using paint::Light;
using paint::Mix;
using paint::Pt;
using paint::Rgb;

void Sky(Canvas& c, Rgb top, Rgb bottom, std::uint32_t seed) {
  c.Wash(
      kArt,
      [&](float x, float y) {
        const float t = (y - kArt.y0) / (kArt.y1 - kArt.y0);
        const float cloud = Fbm(x * 0.06f, y * 0.12f, seed, 4) - 0.5f;
        return Light(Mix(top, bottom, t), cloud * 0.35f);
      },
      [](float, float) { return 1.0f; });
}

void Glow(Canvas& c, float cx, float cy, float r, Rgb colour, float strength) {
  c.Wash(
      {cx - r, cy - r, cx + r, cy + r}, [&](float, float) { return colour; },
      [&](float x, float y) {
        const float d = std::hypot(x - cx, y - cy) / r;
        return d >= 1 ? 0.0f : strength * (1 - d) * (1 - d);
      });
}

namespace {

// A polygon lit from the top left: brighter towards its upper left corner.
void Lit(Canvas& c, const std::vector<Pt>& poly, Rgb base, float strength = 0.5f) {
  const Box b = paint::BoundsOf(poly);
  const float bw = std::max(1.0f, b.x1 - b.x0), bh = std::max(1.0f, b.y1 - b.y0);
  c.Fill(
      b, [&](float x, float y) { return paint::InPolygon(x, y, poly); },
      [&](float x, float y) {
        const float t = ((x - b.x0) / bw + (y - b.y0) / bh) / 2;
        return Light(base, strength * (0.5f - t));
      });
}

void LitEllipse(Canvas& c, float cx, float cy, float rx, float ry, Rgb base) {
  c.Fill(
      {cx - rx, cy - ry, cx + rx, cy + ry},
      [&](float x, float y) { return paint::InEllipse(x, y, cx, cy, rx, ry); },
      [&](float x, float y) {
        return Light(base, 0.3f - 0.3f * ((x - cx) / rx + (y - cy) / ry) / 2 - 0.15f);
      });
}

// The polygon reflected about the vertical line x = axis.
std::vector<Pt> Mirror(const std::vector<Pt>& poly, float axis) {
  std::vector<Pt> out;
  for (const Pt& p : poly) out.push_back({2 * axis - p.x, p.y});
  return out;
}

// The polygon moved by (dx, dy) and scaled by s about the origin first.
std::vector<Pt> Place(const std::vector<Pt>& unit, float dx, float dy, float s = 1) {
  std::vector<Pt> out;
  for (const Pt& p : unit) out.push_back({dx + p.x * s, dy + p.y * s});
  return out;
}

void Ground(Canvas& c, float top, Rgb colour, std::uint32_t seed) {
  c.Fill(
      {kArt.x0, top - 4, kArt.x1, kArt.y1},
      [&](float x, float y) { return y >= top + 2.5f * std::sin(x * 0.09f + float(seed % 7)); },
      [&](float x, float y) {
        return Light(colour, (Fbm(x * 0.2f, y * 0.2f, seed, 3) - 0.5f) * 0.4f - 0.01f * (y - top));
      });
}

void Stars(Canvas& c, int n, std::uint32_t seed, float bottom = kArt.y1) {
  for (int i = 0; i < n; ++i)
    c.Ellipse(kArt.x0 + (kArt.x1 - kArt.x0) * Hash01(i, 3, seed),
              kArt.y0 + (bottom - kArt.y0) * Hash01(i, 4, seed), 0.7f, 0.7f, {240, 240, 255},
              0.5f + 0.5f * Hash01(i, 5, seed));
}

void Eyes(Canvas& c, float cx, float y, float gap, float r, Rgb colour) {
  for (float side : {-1.0f, 1.0f}) {
    Glow(c, cx + side * gap, y, r * 3.5f, colour, 0.7f);
    c.Ellipse(cx + side * gap, y, r, r * 0.7f, Light(colour, 0.5f));
  }
}

// ---- Flying creatures ---------------------------------------------------------------------

void Winged(Canvas& c, bool stone, std::uint32_t seed) {
  if (stone) {
    Sky(c, {24, 26, 48}, {96, 96, 120}, seed);
    Stars(c, 10, seed, kCy);
  } else {
    Sky(c, {90, 50, 96}, {246, 168, 84}, seed);
    Glow(c, kCx, kCy + 14, 30, {255, 220, 140}, 0.6f);
  }
  const Rgb body = stone ? Rgb{128, 128, 134} : Rgb{196, 146, 70};
  const Rgb wing = stone ? Rgb{104, 104, 116} : Rgb{176, 120, 62};
  const float cx = kCx, cy = kCy;
  const std::vector<Pt> left{{cx - 3, cy - 2},   {cx - 22, cy - 16}, {cx - 42, cy - 21},
                             {cx - 36, cy - 12}, {cx - 43, cy - 9},  {cx - 34, cy - 3},
                             {cx - 39, cy + 1},  {cx - 26, cy + 2},  {cx - 6, cy + 9}};
  Lit(c, left, wing);
  Lit(c, Mirror(left, cx), Light(wing, -0.15f));
  for (int i = 0; i < 3; ++i) {
    const float y = cy - 12 + 5 * float(i);
    c.Line({cx - 8, cy + 1}, {cx - 36, y}, 0.8f, Light(wing, -0.45f), 0.8f);
    c.Line({cx + 8, cy + 1}, {cx + 36, y}, 0.8f, Light(wing, -0.55f), 0.8f);
  }
  LitEllipse(c, cx, cy + 6, 7, 11, body);
  LitEllipse(c, cx, cy - 9, 6, 6, stone ? body : Rgb{236, 226, 204});
  if (stone) {
    c.Polygon({{cx - 5, cy - 12}, {cx - 9, cy - 21}, {cx - 2, cy - 14}}, Light(body, -0.3f));
    c.Polygon({{cx + 5, cy - 12}, {cx + 9, cy - 21}, {cx + 2, cy - 14}}, Light(body, -0.4f));
    Eyes(c, cx, cy - 9, 2.4f, 1.2f, {255, 80, 40});
    c.Line({cx - 3, cy - 5}, {cx + 3, cy - 5}, 0.8f, {30, 30, 36});
  } else {
    c.Polygon({{cx - 2, cy - 8}, {cx + 2, cy - 8}, {cx, cy - 1}}, Col(pal::kGold));
    c.Ellipse(cx - 2.5f, cy - 10, 1.1f, 1.1f, {20, 14, 10});
    c.Ellipse(cx + 2.5f, cy - 10, 1.1f, 1.1f, {20, 14, 10});
  }
  // Talons below.
  for (float side : {-1.0f, 1.0f})
    c.Line({cx + side * 3, cy + 16}, {cx + side * 5, cy + 21}, 1.4f, Light(body, -0.5f));
}

void Bat(Canvas& c, float x, float y, float s, Rgb colour) {
  const std::vector<Pt> half{{0, -1.2f},    {-1.5f, -2}, {-3, -1.6f}, {-6, -3.5f},   {-8, -1},
                             {-6.5f, 0.2f}, {-5, -0.4f}, {-4, 1.2f},  {-2.5f, 0.4f}, {-1, 2}};
  std::vector<Pt> shape = Place(half, x, y, s);
  std::vector<Pt> right = Mirror(shape, x);
  shape.insert(shape.end(), right.rbegin(), right.rend());
  c.Polygon(shape, colour);
  c.Polygon(Place({{-1, -1.2f}, {-1.4f, -2.8f}, {-0.3f, -1.6f}}, x, y, s), colour);
  c.Polygon(Place({{1, -1.2f}, {1.4f, -2.8f}, {0.3f, -1.6f}}, x, y, s), colour);
}

void Bats(Canvas& c, std::uint32_t seed) {
  Sky(c, {26, 4, 16}, {96, 22, 44}, seed);
  Glow(c, kCx + 10, kCy - 4, 30, {255, 80, 70}, 0.6f);
  LitEllipse(c, kCx + 10, kCy - 4, 15, 15, {210, 58, 52});
  c.Ellipse(kCx + 5, kCy - 8, 3, 2, {170, 40, 40}, 0.6f);
  c.Ellipse(kCx + 14, kCy + 2, 4, 2.5f, {170, 40, 40}, 0.6f);
  // A castle's spire against the moon.
  const Rgb dark{16, 6, 12};
  c.Polygon({{kArt.x0, kArt.y1},
             {kArt.x0, 62},
             {kArt.x0 + 10, 62},
             {kArt.x0 + 10, 50},
             {kArt.x0 + 14, 40},
             {kArt.x0 + 18, 50},
             {kArt.x0 + 18, 60},
             {kArt.x1, 66},
             {kArt.x1, kArt.y1}},
            dark);
  Bat(c, kCx + 8, kCy - 3, 2.6f, dark);
  Bat(c, kCx - 20, kCy - 12, 1.4f, dark);
  Bat(c, kCx - 8, kCy + 4, 1.1f, dark);
  Bat(c, kCx + 32, kCy + 10, 1.0f, dark);
}

void Dragon(Canvas& c, std::uint32_t seed) {
  Sky(c, {70, 14, 10}, {220, 110, 40}, seed);
  const float cx = kCx - 8, cy = kCy;
  // Fire first, pouring from the jaws to the right edge.
  c.Polygon({{cx + 12, cy - 3}, {kArt.x1, cy - 17}, {kArt.x1, cy + 13}}, {255, 120, 20}, 0.9f);
  c.Polygon({{cx + 13, cy - 2}, {kArt.x1, cy - 9}, {kArt.x1, cy + 6}}, {255, 214, 90});
  Glow(c, kArt.x1 - 6, cy - 2, 18, {255, 240, 180}, 0.8f);
  const Rgb scales{178, 32, 24};
  Lit(c,
      {{kArt.x0, kArt.y1},
       {kArt.x0 + 2, cy + 6},
       {cx - 12, cy - 8},
       {cx - 4, cy - 14},
       {cx + 4, cy - 14},
       {cx + 14, cy - 9},
       {cx + 15, cy - 6},
       {cx + 6, cy - 4},
       {cx + 4, cy - 2},
       {cx + 13, cy + 2},
       {cx + 10, cy + 5},
       {cx - 2, cy + 4},
       {cx - 10, cy + 14},
       {cx - 8, kArt.y1}},
      scales, 0.7f);
  c.Polygon({{cx - 4, cy - 13}, {cx - 16, cy - 24}, {cx - 9, cy - 12}}, {236, 226, 200});
  c.Polygon({{cx + 1, cy - 14}, {cx - 6, cy - 23}, {cx - 3, cy - 13}}, {210, 200, 176});
  Glow(c, cx + 1, cy - 9, 5, {255, 240, 80}, 0.9f);
  c.Ellipse(cx + 1, cy - 9, 2, 1.3f, {255, 236, 90});
  // Spines down the neck.
  for (int i = 0; i < 4; ++i) {
    const float t = float(i) / 4;
    const Pt p{cx - 12 - (cx - 12 - kArt.x0 - 2) * t, cy - 8 + 14 * t};
    c.Polygon({{p.x, p.y}, {p.x - 5, p.y - 3}, {p.x - 2, p.y + 3}}, Light(scales, -0.4f));
  }
  for (int i = 0; i < 3; ++i)
    c.Polygon({{cx + 5 + 2.5f * float(i), cy - 4},
               {cx + 6 + 2.5f * float(i), cy - 1},
               {cx + 7 + 2.5f * float(i), cy - 4}},
              {250, 246, 230});
}

// ---- Beasts and fiends --------------------------------------------------------------------

void Wolf(Canvas& c, std::uint32_t seed) {
  Sky(c, {16, 20, 54}, {70, 64, 116}, seed);
  Stars(c, 14, seed);
  const float mx = kCx + 6, my = kCy - 5;
  Glow(c, mx, my, 30, {220, 230, 255}, 0.6f);
  LitEllipse(c, mx, my, 15, 15, {238, 234, 212});
  c.Ellipse(mx + 4, my - 4, 3, 2.4f, {200, 196, 176}, 0.7f);
  c.Ellipse(mx - 5, my + 5, 4, 3, {200, 196, 176}, 0.6f);
  const Rgb dark{14, 12, 22};
  Ground(c, 66, {20, 18, 30}, seed);
  // A wolf sitting on the hill, muzzle raised to the moon.
  const float x = kCx + 2;
  c.Polygon({{x - 16, 67},
             {x - 13, 58},
             {x - 8, 51},
             {x - 4, 45},
             {x - 3, 38},
             {x - 4, 33},
             {x - 2, 35},
             {x + 1, 33},
             {x + 6, 28},
             {x + 8, 29},
             {x + 4, 35},
             {x + 7, 36},
             {x + 3, 40},
             {x + 2, 46},
             {x + 4, 56},
             {x + 5, 67}},
            dark);
  c.Polygon({{x - 16, 67}, {x - 26, 62}, {x - 22, 66}}, dark);
}

void Fangs(Canvas& c, std::uint32_t seed) {
  Sky(c, {30, 4, 4}, {120, 32, 10}, seed);
  Glow(c, kCx, kArt.y1, 30, {255, 120, 30}, 0.8f);
  const float cx = kCx, cy = kCy;
  LitEllipse(c, cx, cy, 40, 25, {76, 20, 16});
  // Horns.
  c.Polygon({{cx - 24, cy - 14}, {cx - 40, cy - 24}, {cx - 18, cy - 20}}, {40, 30, 24});
  c.Polygon({{cx + 24, cy - 14}, {cx + 40, cy - 24}, {cx + 18, cy - 20}}, {30, 22, 18});
  c.Ellipse(cx, cy + 7, 25, 11, {60, 0, 8});
  c.Ellipse(cx, cy + 9, 18, 6, {150, 20, 20});
  const Rgb fang{246, 238, 214};
  for (int i = 0; i < 6; ++i) {
    const float x = cx - 19 + 7.6f * float(i);
    const float len = (i == 1 || i == 4) ? 11 : 6;
    c.Polygon({{x - 2.8f, cy - 3}, {x + 2.8f, cy - 3}, {x, cy - 3 + len}}, fang);
    c.Polygon({{x + 1, cy + 18}, {x + 5, cy + 18}, {x + 3, cy + 12}}, Light(fang, -0.1f));
  }
  for (float side : {-1.0f, 1.0f}) {
    const std::vector<Pt> eye{
        {cx + side * 6, cy - 12}, {cx + side * 18, cy - 16}, {cx + side * 16, cy - 10}};
    Glow(c, cx + side * 13, cy - 13, 12, {255, 200, 40}, 0.7f);
    c.Polygon(eye, {255, 226, 80});
  }
}

void Fiend(Canvas& c, bool fiery, std::uint32_t seed) {
  if (fiery) {
    Sky(c, {60, 8, 6}, {230, 100, 24}, seed);
    for (int i = 0; i < 7; ++i) {
      const float x = kArt.x0 + 6 + 13 * float(i);
      const float h = 14 + 12 * Hash01(i, 11, seed);
      c.Polygon({{x - 7, kArt.y1}, {x, kArt.y1 - h}, {x + 7, kArt.y1}}, {255, 180, 40}, 0.85f);
    }
  } else {
    Sky(c, {8, 4, 18}, {62, 22, 66}, seed);
  }
  const float cx = kCx, cy = kCy + 2;
  const Rgb shadow = fiery ? Rgb{34, 8, 6} : Rgb{8, 4, 14};
  c.Polygon({{cx - 34, kArt.y1},
             {cx - 22, cy + 8},
             {cx - 10, cy + 4},
             {cx + 10, cy + 4},
             {cx + 22, cy + 8},
             {cx + 34, kArt.y1}},
            shadow);
  c.Ellipse(cx, cy - 6, 11, 13, shadow);
  for (float side : {-1.0f, 1.0f})
    c.Polygon({{cx + side * 6, cy - 15},
               {cx + side * 16, cy - 22},
               {cx + side * 20, cy - 30},
               {cx + side * 12, cy - 16},
               {cx + side * 9, cy - 11}},
              shadow);
  // Smoke curling off the shoulders.
  if (!fiery)
    for (int i = 0; i < 8; ++i)
      c.Ellipse(kArt.x0 + 88 * Hash01(i, 12, seed), cy + 2 + 20 * Hash01(i, 13, seed), 7, 4,
                {30, 12, 40}, 0.5f);
  Eyes(c, cx, cy - 6, 4.5f, 1.8f, fiery ? Rgb{255, 230, 60} : Rgb{255, 40, 40});
  if (fiery) c.Line({cx - 5, cy + 1}, {cx + 5, cy + 1}, 1, {255, 120, 30});
}

void Imp(Canvas& c, std::uint32_t seed) {
  Sky(c, {110, 30, 20}, {240, 140, 50}, seed);
  const float cx = kCx, cy = kCy;
  // A trident behind the imp.
  const Pt a{cx - 26, cy + 24}, b{cx + 22, cy - 18};
  c.Line(a, b, 2.4f, {60, 44, 40});
  const float dx = (b.x - a.x), dy = (b.y - a.y), len = std::hypot(dx, dy);
  const float ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
  c.Line({b.x + nx * 7, b.y + ny * 7}, {b.x - nx * 7, b.y - ny * 7}, 2, {200, 200, 210});
  for (float k : {-1.0f, 0.0f, 1.0f}) {
    const Pt base{b.x + nx * 7 * k, b.y + ny * 7 * k};
    const Pt tip{base.x + ux * 10, base.y + uy * 10};
    c.Line(base, tip, 1.8f, {220, 220, 230});
    c.Polygon({{tip.x + ux * 3, tip.y + uy * 3},
               {tip.x + nx * 2, tip.y + ny * 2},
               {tip.x - nx * 2, tip.y - ny * 2}},
              {240, 240, 250});
  }
  const float hx = cx - 8, hy = cy + 4;
  const Rgb skin{200, 50, 36};
  for (float side : {-1.0f, 1.0f}) {
    c.Polygon({{hx + side * 9, hy - 2}, {hx + side * 19, hy - 8}, {hx + side * 10, hy + 3}},
              Light(skin, -0.2f));
    c.Polygon({{hx + side * 4, hy - 9}, {hx + side * 9, hy - 19}, {hx + side * 8, hy - 7}},
              {40, 24, 20});
  }
  LitEllipse(c, hx, hy, 10, 10, skin);
  Eyes(c, hx, hy - 2, 4, 1.6f, {255, 230, 60});
  c.Fill(
      {hx - 6, hy + 2, hx + 6, hy + 8},
      [&](float x, float y) {
        return paint::InEllipse(x, y, hx, hy + 3, 6, 4.5f) && y > hy + 3.5f;
      },
      [](float, float) {
        return Rgb{50, 6, 6};
      });
  c.Polygon({{hx - 3, hy + 4}, {hx - 1.5f, hy + 4}, {hx - 2.2f, hy + 6.5f}}, {250, 246, 230});
  c.Polygon({{hx + 3, hy + 4}, {hx + 1.5f, hy + 4}, {hx + 2.2f, hy + 6.5f}}, {250, 246, 230});
}

void Goblin(Canvas& c, std::uint32_t seed) {
  Sky(c, {60, 60, 30}, {200, 170, 80}, seed);
  const float cx = kCx, cy = kCy + 3;
  // Two spears crossed behind the head.
  for (float side : {-1.0f, 1.0f}) {
    const Pt a{cx - side * 30, cy + 22}, b{cx + side * 26, cy - 22};
    c.Line(a, b, 1.8f, Col(pal::kWood));
    const float ux = (b.x - a.x) / 72.f, uy = (b.y - a.y) / 72.f;
    c.Polygon({{b.x + ux * 10, b.y + uy * 10},
               {b.x - uy * 3, b.y + ux * 3},
               {b.x - ux * 2, b.y - uy * 2},
               {b.x + uy * 3, b.y - ux * 3}},
              {210, 214, 224});
  }
  const Rgb skin{104, 150, 56};
  for (float side : {-1.0f, 1.0f})
    Lit(c, {{cx + side * 8, cy - 6}, {cx + side * 26, cy - 14}, {cx + side * 10, cy + 2}},
        Light(skin, side < 0 ? 0.0f : -0.2f));
  LitEllipse(c, cx, cy, 11, 12, skin);
  Eyes(c, cx, cy - 3, 4.5f, 1.8f, {255, 220, 40});
  c.Line({cx - 6, cy - 7}, {cx - 2, cy - 5}, 1.2f, {40, 50, 20});
  c.Line({cx + 6, cy - 7}, {cx + 2, cy - 5}, 1.2f, {40, 50, 20});
  c.Polygon({{cx - 2, cy}, {cx + 2, cy}, {cx, cy + 4}}, Light(skin, -0.35f));
  c.Line({cx - 6, cy + 7}, {cx + 6, cy + 6}, 1.2f, {40, 20, 14});
  c.Polygon({{cx - 4, cy + 6.5f}, {cx - 2.5f, cy + 6.5f}, {cx - 3.2f, cy + 9}}, {240, 236, 210});
  c.Polygon({{cx + 3, cy + 6.2f}, {cx + 4.5f, cy + 6.2f}, {cx + 3.8f, cy + 8.7f}}, {240, 236, 210});
}

void Unicorn(Canvas& c, std::uint32_t seed) {
  Sky(c, {80, 110, 190}, {236, 206, 236}, seed);
  // A rainbow arching behind the head.
  const Rgb bands[] = {
      {240, 80, 80}, {250, 180, 60}, {250, 240, 110}, {100, 200, 110}, {90, 140, 240}};
  for (int i = 0; i < 5; ++i) {
    const float r = 40 - 3 * float(i);
    c.Fill(
        {kArt.x0, kArt.y0, kArt.x1, kArt.y1},
        [&](float x, float y) {
          const float d = std::hypot(x - kCx, y - kArt.y1 - 6);
          return d > r - 3 && d <= r;
        },
        [&](float, float) { return bands[i]; }, 0.55f);
  }
  const float cx = kCx - 2, cy = kCy + 2;
  const Rgb mane{190, 150, 230};
  c.Polygon({{cx - 12, cy - 10},
             {cx - 26, cy},
             {cx - 20, cy + 2},
             {cx - 28, cy + 12},
             {cx - 20, cy + 14},
             {cx - 24, cy + 24},
             {cx - 14, cy + 20}},
            mane);
  Lit(c,
      {{cx - 22, cy + 25},
       {cx - 18, cy + 4},
       {cx - 12, cy - 9},
       {cx - 5, cy - 14},
       {cx + 2, cy - 12},
       {cx + 14, cy - 2},
       {cx + 18, cy + 4},
       {cx + 16, cy + 8},
       {cx + 6, cy + 8},
       {cx, cy + 4},
       {cx - 4, cy + 10},
       {cx - 8, cy + 25}},
      {250, 248, 244}, 0.4f);
  c.Polygon({{cx - 5, cy - 13}, {cx - 8, cy - 21}, {cx - 1, cy - 13}}, {226, 222, 230});
  // The spiralled horn.
  const Pt base{cx + 1, cy - 12}, tip{cx + 14, cy - 26};
  Glow(c, tip.x - 2, tip.y + 4, 12, {255, 250, 200}, 0.8f);
  c.Polygon({{base.x - 2.5f, base.y - 1}, tip, {base.x + 3, base.y + 1.5f}}, Col(pal::kGoldLight));
  for (int i = 1; i < 5; ++i) {
    const float t = float(i) / 5;
    const Pt p{base.x + (tip.x - base.x) * t, base.y + (tip.y - base.y) * t};
    const float w = 2.6f * (1 - t);
    c.Line({p.x - w, p.y - w * 0.3f}, {p.x + w, p.y + w * 0.7f}, 0.7f, Col(pal::kGoldDark));
  }
  c.Ellipse(cx + 3, cy - 5, 1.5f, 1.2f, {30, 20, 50});
  c.Ellipse(cx + 14, cy + 4, 1, 0.8f, {120, 110, 120});
  for (int i = 0; i < 6; ++i)
    c.Ellipse(kArt.x0 + 50 + 36 * Hash01(i, 10, seed), kArt.y0 + 4 + 40 * Hash01(i, 9, seed), 1, 1,
              {255, 255, 255});
}

// ---- Stone and steel ----------------------------------------------------------------------

void StoneFist(Canvas& c, std::uint32_t seed) {
  Sky(c, {60, 66, 80}, {170, 160, 140}, seed);
  const float cx = kCx + 4, cy = kCy;
  Glow(c, cx + 16, cy - 6, 20, {255, 240, 200}, 0.7f);
  // Bricks flying off the blow.
  for (int i = 0; i < 5; ++i) {
    const float x = cx + 22 + 14 * Hash01(i, 14, seed), y = kArt.y0 + 4 + 40 * Hash01(i, 15, seed);
    c.Rect(int(x), int(y), 5, 3, Light(Col(pal::kStoneRes), -0.2f));
  }
  const Rgb rock{132, 124, 112};
  auto rocky = [&](float x, float y) {
    return Light(
        rock, (Fbm(x * 0.3f, y * 0.3f, seed, 3) - 0.5f) * 0.6f + 0.2f - 0.012f * (x - cx + y - cy));
  };
  c.Fill(
      {kArt.x0, cy - 2, cx, kArt.y1},
      [&](float x, float y) {
        return paint::InCapsule(x, y, {kArt.x0 - 4, kArt.y1 + 6}, {cx - 6, cy + 6}, 9);
      },
      rocky);
  c.Fill(
      {cx - 18, cy - 16, cx + 18, cy + 16},
      [&](float x, float y) {
        return paint::InRoundRect(x, y, {cx - 16, cy - 13, cx + 14, cy + 13}, 6);
      },
      rocky);
  for (int i = 0; i < 4; ++i) {
    const float y = cy - 10 + 6.5f * float(i);
    c.Fill(
        {cx + 8, y - 4, cx + 20, y + 4},
        [&](float x, float yy) { return paint::InEllipse(x, yy, cx + 14, y, 5, 3.4f); }, rocky);
    c.Line({cx + 4, y + 3.2f}, {cx + 15, y + 3.2f}, 0.9f, Light(rock, -0.6f));
  }
  c.Line({cx - 10, cy - 6}, {cx - 2, cy + 2}, 0.9f, Light(rock, -0.6f));
  c.Line({cx - 2, cy + 2}, {cx - 6, cy + 9}, 0.9f, Light(rock, -0.6f));
}

void Boulder(Canvas& c, std::uint32_t seed) {
  Sky(c, {80, 120, 170}, {220, 200, 160}, seed);
  Ground(c, 66, Col(pal::kGrass), seed);
  const float cx = kCx + 8, cy = kCy - 4;
  for (int i = 0; i < 4; ++i) {
    const float y = cy - 8 + 6 * float(i);
    c.Line({cx - 44 + 4 * float(i % 2), y + 6}, {cx - 16, y + 2}, 1.2f, {250, 246, 230}, 0.6f);
  }
  std::vector<Pt> rock;
  for (int i = 0; i < 11; ++i) {
    const float a = float(i) * 0.5712f;
    const float r = 15 + 4 * Hash01(i, 16, seed);
    rock.push_back({cx + r * std::cos(a), cy + 0.85f * r * std::sin(a)});
  }
  c.Ellipse(cx - 4, 70, 14, 3, {20, 30, 14}, 0.5f);
  c.Fill(
      paint::BoundsOf(rock), [&](float x, float y) { return paint::InPolygon(x, y, rock); },
      [&](float x, float y) {
        return Light(Col(pal::kStone), (Fbm(x * 0.25f, y * 0.25f, seed, 3) - 0.5f) * 0.5f + 0.25f -
                                           0.02f * (x - cx + y - cy));
      });
  c.Line({cx - 6, cy - 4}, {cx + 4, cy + 2}, 0.9f, Col(pal::kStoneDark));
  c.Line({cx + 4, cy + 2}, {cx + 2, cy + 10}, 0.9f, Col(pal::kStoneDark));
}

void Labrys(Canvas& c, std::uint32_t seed) {
  Sky(c, {90, 30, 16}, {210, 130, 60}, seed);
  const float cx = kCx, cy = kCy;
  // Bull horns spread behind the axe.
  c.Fill(
      {kArt.x0, kArt.y0, kArt.x1, cy + 10},
      [&](float x, float y) {
        return paint::InEllipse(x, y, cx, cy + 2, 40, 22) &&
               !paint::InEllipse(x, y, cx, cy + 8, 33, 22) && y < cy + 6;
      },
      [&](float x, float y) {
        return Light({236, 222, 190}, 0.1f - 0.01f * (y - kArt.y0) - 0.004f * x);
      });
  c.Line({cx, cy - 22}, {cx, kArt.y1 - 1}, 3, Col(pal::kWood));
  c.Ellipse(cx, cy - 22, 2.5f, 2.5f, Col(pal::kGold));
  const std::vector<Pt> blade{{cx - 2, cy - 14}, {cx - 12, cy - 20}, {cx - 20, cy - 10},
                              {cx - 21, cy - 2}, {cx - 12, cy + 6},  {cx - 2, cy}};
  Lit(c, blade, {200, 204, 216}, 0.8f);
  Lit(c, Mirror(blade, cx), {170, 174, 188}, 0.8f);
  c.Line({cx - 19, cy - 10}, {cx - 20, cy - 2}, 1, {250, 250, 255});
  c.Rect(int(cx) - 3, int(cy) - 14, 6, 14, Col(pal::kGoldDark));
}

void Ballista(Canvas& c, std::uint32_t seed) {
  Sky(c, {90, 110, 150}, {210, 190, 150}, seed);
  Ground(c, 68, Col(pal::kGrass), seed);
  const Rgb wood = Col(pal::kWood), dark = Col(pal::kWoodDark);
  const float cx = kCx - 2, cy = kCy + 6;
  // Trestle legs and the stock, aimed up to the right.
  c.Line({cx - 12, 70}, {cx - 2, cy + 2}, 2.6f, dark);
  c.Line({cx + 10, 70}, {cx - 2, cy + 2}, 2.6f, dark);
  const Pt back{cx - 30, cy + 8}, front{cx + 18, cy - 8};
  c.Line(back, front, 4, wood);
  // The bow arms and string, drawn back.
  const Pt arm_up{cx + 8, cy - 26}, arm_down{cx + 20, cy + 12};
  c.Line({cx + 12, cy - 6}, arm_up, 2.6f, Light(wood, 0.15f));
  c.Line({cx + 12, cy - 6}, arm_down, 2.6f, Light(wood, -0.15f));
  const Pt nock{cx - 20, cy + 4};
  c.Line(arm_up, nock, 0.8f, {240, 236, 220});
  c.Line(arm_down, nock, 0.8f, {240, 236, 220});
  // The bolt.
  c.Line(nock, {cx + 32, cy - 14}, 1.8f, {80, 60, 40});
  c.Polygon({{cx + 40, cy - 17}, {cx + 30, cy - 17}, {cx + 33, cy - 10}}, {220, 224, 236});
  c.Polygon({{nock.x, nock.y}, {nock.x - 5, nock.y - 4}, {nock.x + 3, nock.y - 1}}, {220, 40, 30});
  c.Ellipse(cx + 12, cy - 6, 2.4f, 2.4f, Col(pal::kGold));
}

void Shield(Canvas& c, std::uint32_t seed) {
  Sky(c, {40, 50, 110}, {200, 170, 120}, seed);
  const float cx = kCx, cy = kCy;
  // A sword behind the shield.
  c.Line({cx - 26, cy + 22}, {cx + 28, cy - 22}, 3.4f, {226, 230, 240});
  c.Line({cx - 30, cy + 14}, {cx - 18, cy + 28}, 2.6f, Col(pal::kGold));
  const std::vector<Pt> shield{{cx - 15, cy - 20}, {cx + 15, cy - 20}, {cx + 15, cy - 2},
                               {cx + 8, cy + 14},  {cx, cy + 21},      {cx - 8, cy + 14},
                               {cx - 15, cy - 2}};
  Lit(c, shield, Col(pal::kGold), 0.6f);
  std::vector<Pt> inner;
  for (const Pt& p : shield)
    inner.push_back({cx + (p.x - cx) * 0.84f, cy - 1 + (p.y - cy) * 0.84f});
  Lit(c, inner, Col(pal::kRoofBlue), 0.5f);
  c.Rect(int(cx) - 2, int(cy) - 17, 4, 33, Col(pal::kParchmentLight));
  c.Rect(int(cx) - 11, int(cy) - 7, 22, 4, Col(pal::kParchmentLight));
}

// A round bronze shield with a spear thrust past it, under a hot sky.
void Amazon(Canvas& c, std::uint32_t seed) {
  Sky(c, {90, 40, 40}, {220, 140, 80}, seed);
  Glow(c, kCx + 16, kCy - 8, 24, {255, 220, 160}, 0.5f);
  const float cx = kCx - 8, cy = kCy + 2;
  const Pt butt{cx - 30, cy + 24}, tip{cx + 40, cy - 20};
  c.Line(butt, tip, 2, Col(pal::kWood));
  c.Polygon({{tip.x + 6, tip.y - 4}, {tip.x - 4, tip.y - 3}, {tip.x - 1, tip.y + 3}},
            {230, 232, 240});
  const Rgb bronze{176, 104, 40};
  c.Fill(
      {cx - 19, cy - 19, cx + 19, cy + 19},
      [&](float x, float y) { return paint::InEllipse(x, y, cx, cy, 18, 18); },
      [&](float x, float y) {
        const float d = std::hypot(x - cx, y - cy);
        const float ring = (d > 14 && d < 16) ? -0.3f : 0.0f;
        return Light(bronze, 0.15f - 0.02f * (x - cx + y - cy) + ring);
      });
  // A star of rays hammered into the bronze, and the boss.
  for (int i = 0; i < 8; ++i) {
    const float a = float(i) * 0.785f + 0.39f;
    c.Line({cx + 4 * std::cos(a), cy + 4 * std::sin(a)},
           {cx + 12 * std::cos(a), cy + 12 * std::sin(a)}, 1.2f, Light(bronze, -0.4f));
  }
  c.Ellipse(cx, cy, 4, 4, Light(bronze, 0.45f));
  c.Ellipse(cx - 1, cy - 1, 1.5f, 1.5f, {255, 250, 220});
}

void Helm(Canvas& c, std::uint32_t seed) {
  Sky(c, {10, 8, 20}, {70, 40, 70}, seed);
  Glow(c, kCx, kCy, 30, {150, 60, 160}, 0.5f);
  const float cx = kCx, cy = kCy + 2;
  // A black plume, then the great helm.
  c.Polygon({{cx - 2, cy - 18}, {cx + 4, cy - 26}, {cx + 26, cy - 22}, {cx + 14, cy - 16}},
            {120, 16, 24});
  const Rgb steel{74, 74, 86};
  c.Fill(
      {cx - 16, cy - 20, cx + 16, cy + 22},
      [&](float x, float y) {
        return paint::InRoundRect(x, y, {cx - 14, cy - 18, cx + 14, cy + 20}, 10) ||
               paint::InEllipse(x, y, cx, cy - 8, 14, 12);
      },
      [&](float x, float) {
        const float sheen = std::exp(-std::pow((x - cx + 6) / 4, 2.0f)) * 0.5f;
        return Light(steel, sheen + 0.1f - 0.015f * (x - cx));
      });
  c.Rect(int(cx) - 1, int(cy) - 18, 2, 36, Light(steel, 0.3f));
  c.Rect(int(cx) - 12, int(cy) - 4, 24, 3, {12, 6, 10});
  Glow(c, cx, cy - 2.5f, 14, {255, 40, 30}, 0.7f);
  c.Rect(int(cx) - 8, int(cy) - 4, 16, 2, {255, 90, 60});
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 2; ++j)
      c.Ellipse(cx - 5 + 3.5f * float(i), cy + 6 + 4 * float(j), 0.9f, 0.9f, {12, 6, 10});
}

void Bow(Canvas& c, std::uint32_t seed) {
  Sky(c, {24, 56, 34}, {150, 170, 100}, seed);
  // Pines behind the archer's bow.
  for (int i = 0; i < 6; ++i) {
    const float x = kArt.x0 + 16 * float(i) + 6 * Hash01(i, 17, seed),
                h = 22 + 10 * Hash01(i, 18, seed);
    c.Polygon({{x - 8, kArt.y1}, {x, kArt.y1 - h}, {x + 8, kArt.y1}}, {20, 44, 28}, 0.9f);
  }
  const float bx = kCx - 14, cy = kCy, r = 24;
  Pt last{};
  for (int i = 0; i <= 16; ++i) {
    const float t = -1.1f + 2.2f * float(i) / 16;
    const Pt p{bx + r * std::cos(t), cy + r * std::sin(t)};
    if (i > 0) c.Line(last, p, 2.8f - std::abs(t), Col(pal::kWood));
    last = p;
  }
  const Pt top{bx + r * std::cos(-1.1f), cy + r * std::sin(-1.1f)};
  const Pt bottom{top.x, 2 * cy - top.y};
  const Pt nock{kCx - 22, cy};
  c.Line(top, nock, 0.7f, {240, 236, 220});
  c.Line(bottom, nock, 0.7f, {240, 236, 220});
  c.Ellipse(bx + r, cy, 2.4f, 3, Col(pal::kWoodDark));
  c.Line(nock, {kCx + 32, cy}, 1.4f, {90, 64, 40});
  c.Polygon({{kCx + 40, cy}, {kCx + 31, cy - 3}, {kCx + 31, cy + 3}}, {220, 224, 236});
  c.Polygon({{nock.x, cy}, {nock.x - 5, cy - 4}, {nock.x + 4, cy}}, {240, 240, 230});
  c.Polygon({{nock.x, cy}, {nock.x - 5, cy + 4}, {nock.x + 4, cy}}, {210, 210, 200});
}

// ---- The dead -----------------------------------------------------------------------------

// A sheet-like ghost centred at (x, y) with head radius r.
void Ghost(Canvas& c, float x, float y, float r, float opacity, std::uint32_t seed) {
  const float h = 2.2f * r;
  c.Fill(
      {x - r * 1.4f, y - r, x + r * 1.4f, y + h + 3},
      [&](float px, float py) {
        if (py <= y) return paint::InEllipse(px, py, x, y, r, r);
        const float widen = r * (1 + 0.35f * (py - y) / h);
        const float hem = y + h + 2.5f * std::sin(px * 1.3f / r * 3 + float(seed % 5));
        return std::abs(px - x) < widen && py < hem;
      },
      [&](float px, float py) {
        return Light({200, 236, 232}, 0.3f - 0.3f * ((px - x) / r + (py - y) / h) / 2);
      },
      opacity);
  c.Ellipse(x - r * 0.38f, y - r * 0.05f, r * 0.22f, r * 0.3f, {20, 30, 40});
  c.Ellipse(x + r * 0.38f, y - r * 0.05f, r * 0.22f, r * 0.3f, {20, 30, 40});
  c.Ellipse(x, y + r * 0.6f, r * 0.2f, r * 0.3f, {20, 30, 40}, 0.9f);
}

void Ghosts(Canvas& c, bool many, std::uint32_t seed) {
  Sky(c, {10, 24, 34}, {50, 90, 96}, seed);
  Stars(c, 10, seed, kCy);
  Ground(c, 68, {16, 30, 26}, seed);
  Glow(c, kCx, kCy, 30, {150, 255, 230}, 0.35f);
  if (many) {
    Ghost(c, kCx - 24, kCy - 4, 7, 0.7f, seed);
    Ghost(c, kCx + 24, kCy - 8, 7, 0.7f, seed + 1);
    Ghost(c, kCx, kCy - 8, 10, 0.9f, seed + 2);
  } else {
    // A hooded wraith with a lantern.
    const float cx = kCx, cy = kCy - 6;
    c.Fill(
        {cx - 24, cy - 16, cx + 24, kArt.y1},
        [&](float x, float y) {
          const float widen = 8 + 0.7f * (y - cy);
          return paint::InEllipse(x, y, cx, cy - 4, 10, 12) ||
                 (y > cy - 4 && std::abs(x - cx) < widen &&
                  y < kArt.y1 - 4 + 3 * std::sin(x * 0.6f));
        },
        [&](float x, float y) {
          return Light({70, 90, 100}, 0.2f - 0.01f * (x - cx + y - cy));
        },
        0.92f);
    c.Ellipse(cx, cy - 2, 6.5f, 8, {6, 10, 14});
    Eyes(c, cx, cy - 3, 2.5f, 1.2f, {140, 255, 200});
    Glow(c, cx + 18, cy + 12, 12, {160, 255, 200}, 0.8f);
    c.Line({cx + 10, cy + 4}, {cx + 18, cy + 8}, 1, {40, 50, 50});
    c.RoundRect({cx + 15, cy + 8, cx + 21, cy + 16}, 1.5f, {190, 255, 220});
  }
}

void RisingDead(Canvas& c, std::uint32_t seed) {
  Sky(c, {14, 26, 18}, {70, 96, 64}, seed);
  Glow(c, kCx + 20, kArt.y0 + 8, 14, {230, 255, 220}, 0.7f);
  c.Ellipse(kCx + 20, kArt.y0 + 8, 6, 6, {236, 244, 220});
  // Crooked grave stones.
  for (int i = 0; i < 3; ++i) {
    const float x = kArt.x0 + 14 + 30 * float(i), top = 48 + 4 * Hash01(i, 19, seed);
    c.Fill(
        {x - 8, top - 2, x + 8, 70},
        [&](float px, float py) {
          return paint::InRoundRect(px, py, {x - 6, top, x + 6, 70}, 5);
        },
        [&](float px, float py) {
          return Light({120, 124, 116}, 0.2f - 0.03f * (px - x) - 0.01f * (py - top));
        });
    c.Line({x - 3, top + 6}, {x + 3, top + 6}, 1, {60, 60, 56});
    c.Line({x, top + 3}, {x, top + 11}, 1, {60, 60, 56});
  }
  Ground(c, 64, {46, 36, 24}, seed);
  // Hands clawing up out of the earth.
  const Rgb flesh{132, 156, 104};
  for (int i = 0; i < 2; ++i) {
    const float x = kArt.x0 + 29 + 30 * float(i), top = 44 + 6 * float(i);
    c.Line({x, 72}, {x + 2, top + 6}, 5, Light(flesh, -0.2f));
    LitEllipse(c, x + 2, top + 4, 4.5f, 4, flesh);
    for (int f = 0; f < 4; ++f) {
      const float fx = x - 1.5f + 2.2f * float(f);
      c.Line({fx, top + 2}, {fx - 1.5f + float(f), top - 5 + std::abs(float(f) - 1.5f)}, 1.6f,
             flesh);
    }
    c.Line({x - 2, top + 6}, {x - 6, top + 1}, 1.6f, flesh);
  }
}

// ---- Spells -------------------------------------------------------------------------------

// An open hand reaching up: a demon's clawed red hand over fire, or a mage's hand crackling with
// lightning.
void Hand(Canvas& c, bool demon, std::uint32_t seed) {
  if (demon) {
    Sky(c, {24, 4, 24}, {120, 24, 40}, seed);
    Glow(c, kCx, kArt.y1, 34, {255, 90, 30}, 0.9f);
  } else {
    Sky(c, {10, 14, 50}, {50, 40, 100}, seed);
    Stars(c, 10, seed);
    Glow(c, kCx, kCy - 6, 30, {160, 200, 255}, 0.8f);
  }
  const Rgb skin = demon ? Rgb{170, 40, 40} : Rgb{226, 190, 160};
  const float cx = kCx, base = kCy + 8;
  c.Fill(
      {cx - 10, base, cx + 10, kArt.y1},
      [&](float x, float y) { return std::abs(x - cx) < 7 + 0.1f * (y - base); },
      [&](float x, float) { return Light(skin, -0.02f * (x - cx) - 0.1f); });
  if (!demon) c.Rect(int(cx) - 9, int(base) + 8, 19, 10, {70, 50, 140});  // the sleeve
  LitEllipse(c, cx, base, 11, 9, skin);
  const float angles[] = {-1.9f, -1.65f, -1.45f, -1.2f};
  for (int f = 0; f < 4; ++f) {
    const float a = angles[f];
    const Pt root{cx + 8 * std::cos(a), base - 4 + 6 * std::sin(a)};
    const Pt tip{root.x + (demon ? 15.0f : 12.0f) * std::cos(a),
                 root.y + (demon ? 15.0f : 12.0f) * std::sin(a)};
    c.Line(root, tip, 3, Light(skin, 0.1f - 0.05f * float(f)));
    if (demon)
      c.Polygon({{tip.x - 1.5f, tip.y},
                 {tip.x + 1.5f, tip.y},
                 {tip.x + 4 * std::cos(a), tip.y + 5 * std::sin(a)}},
                {240, 232, 210});
  }
  const Pt thumb{cx - 16, base - 6};
  c.Line({cx - 8, base + 2}, thumb, 3, Light(skin, 0.15f));
  if (demon) {
    c.Polygon({{thumb.x, thumb.y + 1}, {thumb.x + 1, thumb.y - 2}, {thumb.x - 4, thumb.y - 3}},
              {240, 232, 210});
    return;
  }
  // Forked lightning leaping from the fingertips.
  Glow(c, cx, base - 18, 14, {200, 230, 255}, 0.9f);
  for (int k = 0; k < 3; ++k) {
    Pt p{cx - 6 + 6 * float(k), base - 18};
    for (int step = 0; step < 4; ++step) {
      const Pt q{p.x + (Hash01(k, step, seed) - 0.5f) * 12 + (float(k) - 1) * 4, p.y - 4};
      c.Line(p, q, 1.6f, {240, 246, 255});
      p = q;
    }
  }
}

void Vortex(Canvas& c, std::uint32_t seed) {
  const float cx = kCx, cy = kCy;
  c.Wash(
      kArt,
      [&](float x, float y) {
        const float dx = x - cx, dy = (y - cy) * 1.4f;
        const float r = std::max(1.0f, std::hypot(dx, dy));
        const float arm = std::sin(std::atan2(dy, dx) * 3 + std::log(r) * 5);
        const float t = std::min(1.0f, r / 44);
        return Light(Mix({250, 220, 255}, {40, 10, 70}, t),
                     0.35f * arm * t + (Fbm(x * 0.1f, y * 0.1f, seed, 3) - 0.5f) * 0.2f);
      },
      [](float, float) { return 1.0f; });
  c.Ellipse(cx, cy, 5, 4, {10, 0, 20});
  // Stones torn towards the centre.
  for (int i = 0; i < 7; ++i) {
    const float a = float(i) * 0.9f + Hash01(i, 20, seed);
    const float r = 14 + 18 * Hash01(i, 21, seed);
    c.Rect(int(cx + r * std::cos(a)), int(cy + 0.7f * r * std::sin(a)), 3, 2,
           Col(pal::kStoneLight));
  }
}

void MistyWoods(Canvas& c, std::uint32_t seed) {
  Sky(c, {50, 80, 90}, {170, 190, 180}, seed);
  for (int layer = 0; layer < 3; ++layer) {
    const Rgb tree = Mix({120, 150, 140}, {16, 40, 30}, float(layer) / 2);
    for (int i = 0; i < 7; ++i) {
      const float x = kArt.x0 + 14 * float(i) + 8 * Hash01(i, 22 + layer, seed) - 2;
      const float foot = 60 + 6 * float(layer), h = 20 + 12 * Hash01(i, 25 + layer, seed);
      c.Polygon({{x - 6, foot}, {x, foot - h}, {x + 6, foot}}, tree);
      c.Rect(int(x) - 1, int(foot), 2, 3, Light(tree, -0.3f));
    }
    c.Wash(
        kArt,
        [](float, float) {
          return Rgb{220, 232, 226};
        },
        [&](float x, float y) {
          const float band = std::exp(-std::pow((y - 58 - 6 * float(layer)) / 5, 2.0f));
          return band * 0.55f * Fbm(x * 0.08f, y * 0.2f, seed + std::uint32_t(layer), 3);
        });
  }
  // Gold glinting among the trees.
  for (int i = 0; i < 3; ++i) {
    const float x = kCx - 10 + 10 * float(i), y = 68 - 2 * float(i % 2);
    Glow(c, x, y, 7, {255, 230, 120}, 0.8f);
    c.Ellipse(x, y, 3, 1.6f, Col(pal::kGoldRes));
  }
}

void Crystals(Canvas& c, std::uint32_t seed) {
  Sky(c, {20, 20, 50}, {70, 60, 120}, seed);
  Glow(c, kCx, kCy + 6, 32, {160, 140, 255}, 0.7f);
  struct Spike {
    float x, lean, h, w;
  };
  const Spike spikes[] = {{-20, -6, 24, 6}, {16, 7, 26, 6},   {-8, -2, 34, 7},
                          {6, 3, 38, 8},    {-30, -9, 14, 5}, {28, 9, 16, 5}};
  const float foot = kArt.y1 - 4;
  for (const Spike& s : spikes) {
    const float x = kCx + s.x;
    const Pt tip{x + s.lean, foot - s.h};
    c.Polygon({{x - s.w, foot},
               {x - s.w + s.lean * 0.8f, foot - s.h * 0.8f},
               tip,
               {x + s.lean * 0.9f, foot - s.h * 0.85f},
               {x, foot}},
              {200, 190, 255});
    c.Polygon({{x, foot},
               {x + s.lean * 0.9f, foot - s.h * 0.85f},
               tip,
               {x + s.w + s.lean * 0.8f, foot - s.h * 0.8f},
               {x + s.w, foot}},
              {110, 90, 200});
  }
  for (int i = 0; i < 5; ++i)
    c.Ellipse(kArt.x0 + 10 + 70 * Hash01(i, 28, seed), kArt.y0 + 4 + 24 * Hash01(i, 29, seed), 1, 1,
              {255, 255, 255});
  Ground(c, foot, {40, 34, 60}, seed);
}

void Rubble(Canvas& c, std::uint32_t seed) {
  Sky(c, {60, 50, 60}, {170, 140, 110}, seed);
  Ground(c, 66, Col(pal::kEarth), seed);
  // A cart emptied and a few cracked blocks left.
  const float cx = kCx + 10, cy = 56;
  c.Polygon({{cx - 18, cy - 8}, {cx + 18, cy - 8}, {cx + 14, cy + 6}, {cx - 14, cy + 6}},
            Col(pal::kWood));
  c.Rect(int(cx) - 18, int(cy) - 9, 36, 2, Col(pal::kWoodDark));
  for (float side : {-1.0f, 1.0f}) {
    c.Ellipse(cx + side * 9, cy + 8, 5, 5, Col(pal::kWoodDark));
    c.Ellipse(cx + side * 9, cy + 8, 1.5f, 1.5f, Col(pal::kGold));
  }
  for (int i = 0; i < 3; ++i) {
    const float x = kArt.x0 + 6 + 11 * float(i), y = 62 + 2 * float(i % 2);
    c.Rect(int(x), int(y), 9, 6, Light(Col(pal::kStoneRes), -0.25f - 0.1f * float(i)));
    c.Line({x + 2, y}, {x + 5, y + 6}, 0.9f, {30, 20, 14});
  }
  // Dust drifting off.
  c.Wash(
      kArt,
      [](float, float) {
        return Rgb{220, 200, 170};
      },
      [&](float x, float y) {
        return 0.35f * std::max(0.0f, Fbm(x * 0.1f, y * 0.1f, seed, 3) - 0.45f) * 2;
      });
}

// A loaded wagon on the road at sunset, gold heaped on it.
void Caravan(Canvas& c, std::uint32_t seed) {
  Sky(c, {90, 50, 90}, {250, 180, 100}, seed);
  Glow(c, kCx + 24, 56, 22, {255, 230, 150}, 0.7f);
  c.Polygon({{kArt.x0, 58},
             {kArt.x0 + 24, 48},
             {kCx, 56},
             {kCx + 30, 46},
             {kArt.x1, 54},
             {kArt.x1, kArt.y1},
             {kArt.x0, kArt.y1}},
            {160, 120, 70});
  c.Polygon({{kCx - 6, kArt.y1}, {kCx + 30, 52}, {kCx + 34, 52}, {kCx + 14, kArt.y1}},
            {200, 170, 110});
  const float cx = kCx - 8, cy = 58;
  for (int i = 0; i < 9; ++i) {
    const float x = cx - 12 + 3 * float(i), y = cy - 10 - 3 * std::sin(float(i) * 0.39f);
    c.Ellipse(x, y + 1, 3.2f, 1.6f, Col(pal::kGoldDark));
    c.Ellipse(x, y, 3.2f, 1.6f, Col(pal::kGoldRes));
  }
  c.Polygon({{cx - 18, cy - 10}, {cx + 18, cy - 10}, {cx + 15, cy + 4}, {cx - 15, cy + 4}},
            Col(pal::kWood));
  c.Rect(int(cx) - 18, int(cy) - 11, 36, 2, Col(pal::kWoodDark));
  for (float side : {-1.0f, 1.0f}) {
    c.Ellipse(cx + side * 10, cy + 6, 5.5f, 5.5f, Col(pal::kWoodDark));
    c.Ellipse(cx + side * 10, cy + 6, 1.6f, 1.6f, Col(pal::kGold));
  }
  // The ox pulling it, in silhouette.
  const Rgb ox{50, 34, 30};
  c.RoundRect({cx + 22, cy - 8, cx + 38, cy + 1}, 3, ox);
  c.Ellipse(cx + 40, cy - 6, 4, 3.5f, ox);
  c.Line({cx + 39, cy - 9}, {cx + 43, cy - 12}, 1, ox);
  for (float x : {cx + 24, cx + 28, cx + 32, cx + 36}) c.Line({x, cy}, {x, cy + 8}, 1.6f, ox);
  c.Line({cx + 18, cy - 4}, {cx + 23, cy - 4}, 1, ox);
}

void Mob(Canvas& c, std::uint32_t seed) {
  Sky(c, {20, 14, 30}, {90, 50, 50}, seed);
  const Rgb dark{16, 10, 12};
  // Torches and pitchforks raised over a crowd.
  for (int i = 0; i < 4; ++i) {
    const float x = kArt.x0 + 12 + 22 * float(i), top = 34 + 5 * Hash01(i, 30, seed);
    const float lean = (float(i) - 1.5f) * 3;
    c.Line({x, 70}, {x + lean, top}, 1.6f, Col(pal::kWoodDark));
    if (i % 2 == 0) {
      Glow(c, x + lean, top - 4, 12, {255, 170, 60}, 0.8f);
      c.Polygon({{x + lean - 3, top}, {x + lean, top - 10}, {x + lean + 3, top}}, {255, 200, 80});
    } else {
      c.Line({x + lean - 3, top}, {x + lean + 3, top}, 1.2f, {150, 150, 160});
      for (float k : {-3.0f, 0.0f, 3.0f})
        c.Line({x + lean + k, top}, {x + lean + k, top - 6}, 1.0f, {170, 170, 180});
    }
  }
  for (int i = 0; i < 8; ++i) {
    const float x = kArt.x0 + 6 + 11.5f * float(i), y = 62 + 4 * Hash01(i, 31, seed);
    c.Ellipse(x, y, 4.5f, 5, dark);
    c.Ellipse(x, y + 10, 7, 7, dark);
  }
}

}  // namespace

void Paint(Canvas& c, Scene scene, std::uint32_t seed) {
  switch (scene) {
    case Scene::Griffon:
      return Winged(c, false, seed);
    case Scene::Gargoyle:
      return Winged(c, true, seed);
    case Scene::Wolf:
      return Wolf(c, seed);
    case Scene::Fangs:
      return Fangs(c, seed);
    case Scene::Fiend:
      return Fiend(c, false, seed);
    case Scene::PitFiend:
      return Fiend(c, true, seed);
    case Scene::Imp:
      return Imp(c, seed);
    case Scene::StoneFist:
      return StoneFist(c, seed);
    case Scene::Bats:
      return Bats(c, seed);
    case Scene::Unicorn:
      return Unicorn(c, seed);
    case Scene::Labrys:
      return Labrys(c, seed);
    case Scene::Ballista:
      return Ballista(c, seed);
    case Scene::Wraith:
      return Ghosts(c, false, seed);
    case Scene::Ghosts:
      return Ghosts(c, true, seed);
    case Scene::RisingDead:
      return RisingDead(c, seed);
    case Scene::Goblin:
      return Goblin(c, seed);
    case Scene::Boulder:
      return Boulder(c, seed);
    case Scene::Shield:
      return Shield(c, seed);
    case Scene::Amazon:
      return Amazon(c, seed);
    case Scene::Helm:
      return Helm(c, seed);
    case Scene::Bow:
      return Bow(c, seed);
    case Scene::Dragon:
      return Dragon(c, seed);
    case Scene::DemonHand:
      return Hand(c, true, seed);
    case Scene::ShockingHand:
      return Hand(c, false, seed);
    case Scene::Vortex:
      return Vortex(c, seed);
    case Scene::MistyWoods:
      return MistyWoods(c, seed);
    case Scene::Crystals:
      return Crystals(c, seed);
    case Scene::Rubble:
      return Rubble(c, seed);
    case Scene::Caravan:
      return Caravan(c, seed);
    case Scene::Mob:
      return Mob(c, seed);
  }
}

}  // namespace vlm::art::scene
