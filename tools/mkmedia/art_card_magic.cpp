// Card scenes of spells and enchanted places.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/mkmedia/art_card_scene_kit.h"

namespace vlm::art::scene {

// ---- Spells -------------------------------------------------------------------------------

// An open hand reaching up: a demon's clawed red hand over fire, or a mage's hand crackling with
// lightning.
void Hand(Canvas& c, bool demon, std::uint32_t seed) {
  if (demon) {
    Sky(c, {24, 4, 24}, {120, 24, 40}, seed);
    c.Glow(kCx, kArt.y1, 34, {255, 90, 30}, 0.9f);
  } else {
    Sky(c, {10, 14, 50}, {50, 40, 100}, seed);
    Stars(c, 10, seed);
    c.Glow(kCx, kCy - 6, 30, {160, 200, 255}, 0.8f);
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
  c.Glow(cx, base - 18, 14, {200, 230, 255}, 0.9f);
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
    c.Glow(x, y, 7, {255, 230, 120}, 0.8f);
    c.Ellipse(x, y, 3, 1.6f, Col(pal::kGoldRes));
  }
}

void Crystals(Canvas& c, std::uint32_t seed) {
  Sky(c, {20, 20, 50}, {70, 60, 120}, seed);
  c.Glow(kCx, kCy + 6, 32, {160, 140, 255}, 0.7f);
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

}  // namespace vlm::art::scene
