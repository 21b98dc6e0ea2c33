// Card scenes of creatures: flyers, beasts, fiends and the dead.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/mkmedia/art_card_scene_kit.h"

namespace vlm::art::scene {

// ---- Flying creatures ---------------------------------------------------------------------

void Winged(Canvas& c, bool stone, std::uint32_t seed) {
  if (stone) {
    Sky(c, {24, 26, 48}, {96, 96, 120}, seed);
    Stars(c, 10, seed, kCy);
  } else {
    Sky(c, {90, 50, 96}, {246, 168, 84}, seed);
    c.Glow(kCx, kCy + 14, 30, {255, 220, 140}, 0.6f);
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

namespace {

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

}  // namespace

void Bats(Canvas& c, std::uint32_t seed) {
  Sky(c, {26, 4, 16}, {96, 22, 44}, seed);
  c.Glow(kCx + 10, kCy - 4, 30, {255, 80, 70}, 0.6f);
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
  c.Glow(kArt.x1 - 6, cy - 2, 18, {255, 240, 180}, 0.8f);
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
  c.Glow(cx + 1, cy - 9, 5, {255, 240, 80}, 0.9f);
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
  c.Glow(mx, my, 30, {220, 230, 255}, 0.6f);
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
  c.Glow(kCx, kArt.y1, 30, {255, 120, 30}, 0.8f);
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
    c.Glow(cx + side * 13, cy - 13, 12, {255, 200, 40}, 0.7f);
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
    // A violet haze behind the figure, so its outline reads against the dark.
    Sky(c, {16, 8, 34}, {96, 40, 100}, seed);
    c.Glow(kCx, kCy - 4, 30, {190, 110, 220}, 0.7f);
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
  c.Glow(tip.x - 2, tip.y + 4, 12, {255, 250, 200}, 0.8f);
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

// A tusked ogre glowering over its spiked club.
void Ogre(Canvas& c, std::uint32_t seed) {
  Sky(c, {70, 50, 30}, {190, 150, 90}, seed);
  const float cx = kCx - 6, cy = kCy + 4;
  const Rgb skin{140, 150, 96};
  // Shoulders and a heavy head sunk between them.
  c.Fill(
      {kArt.x0, cy + 4, kArt.x1, kArt.y1},
      [&](float x, float y) { return paint::InEllipse(x, y, cx, kArt.y1 + 8, 40, 24); },
      [&](float x, float y) {
        return Light({110, 80, 50}, 0.1f - 0.01f * (x - cx + y - cy));
      });
  LitEllipse(c, cx, cy - 4, 15, 14, skin);
  for (float side : {-1.0f, 1.0f}) c.Ellipse(cx + side * 15, cy - 6, 3.5f, 5, Light(skin, -0.2f));
  c.Rect(int(cx) - 11, int(cy) - 12, 22, 3, Light(skin, -0.45f));  // the brow
  Eyes(c, cx, cy - 8, 5, 1.5f, {255, 200, 60});
  c.Ellipse(cx, cy - 3, 3, 2.2f, Light(skin, -0.3f));
  c.Line({cx - 7, cy + 4}, {cx + 7, cy + 4}, 1.4f, {50, 30, 20});
  for (float side : {-1.0f, 1.0f})
    c.Polygon({{cx + side * 5, cy + 4}, {cx + side * 8, cy + 4}, {cx + side * 6.5f, cy - 2}},
              {244, 236, 210});
  // The club over its shoulder.
  const Pt grip{cx + 16, cy + 16}, head{cx + 36, cy - 18};
  for (int i = 0; i <= 14; ++i) {
    const float t = float(i) / 14;
    const Pt p{grip.x + (head.x - grip.x) * t, grip.y + (head.y - grip.y) * t};
    c.Ellipse(p.x, p.y, 2 + 5 * t * t, 2 + 5 * t * t, Light(Col(pal::kWood), 0.2f - 0.4f * t));
  }
  for (int i = 0; i < 5; ++i) {
    const float a = float(i) * 1.25f;
    c.Polygon({{head.x + 5 * std::cos(a - 0.3f), head.y + 5 * std::sin(a - 0.3f)},
               {head.x + 10 * std::cos(a), head.y + 10 * std::sin(a)},
               {head.x + 5 * std::cos(a + 0.3f), head.y + 5 * std::sin(a + 0.3f)}},
              {210, 214, 224});
  }
}

// ---- The dead -----------------------------------------------------------------------------

namespace {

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

}  // namespace

void Ghosts(Canvas& c, bool many, std::uint32_t seed) {
  Sky(c, {10, 24, 34}, {50, 90, 96}, seed);
  Stars(c, 10, seed, kCy);
  Ground(c, 68, {16, 30, 26}, seed);
  c.Glow(kCx, kCy, 30, {150, 255, 230}, 0.35f);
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
    c.Glow(cx + 18, cy + 12, 12, {160, 255, 200}, 0.8f);
    c.Line({cx + 10, cy + 4}, {cx + 18, cy + 8}, 1, {40, 50, 50});
    c.RoundRect({cx + 15, cy + 8, cx + 21, cy + 16}, 1.5f, {190, 255, 220});
  }
}

void RisingDead(Canvas& c, std::uint32_t seed) {
  Sky(c, {14, 26, 18}, {70, 96, 64}, seed);
  c.Glow(kCx + 20, kArt.y0 + 8, 14, {230, 255, 220}, 0.7f);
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

}  // namespace vlm::art::scene
