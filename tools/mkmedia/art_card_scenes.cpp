#include "tools/mkmedia/art_card_scenes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/mkmedia/art_card_scene_kit.h"

namespace vlm::art::scene {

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

void Lit(Canvas& c, const std::vector<Pt>& poly, Rgb base, float strength) {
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
std::vector<Pt> Place(const std::vector<Pt>& unit, float dx, float dy, float s) {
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

void Stars(Canvas& c, int n, std::uint32_t seed, float bottom) {
  for (int i = 0; i < n; ++i)
    c.Ellipse(kArt.x0 + (kArt.x1 - kArt.x0) * Hash01(i, 3, seed),
              kArt.y0 + (bottom - kArt.y0) * Hash01(i, 4, seed), 0.7f, 0.7f, {240, 240, 255},
              0.5f + 0.5f * Hash01(i, 5, seed));
}

void Eyes(Canvas& c, float cx, float y, float gap, float r, Rgb colour) {
  for (float side : {-1.0f, 1.0f}) {
    c.Glow(cx + side * gap, y, r * 3.5f, colour, 0.7f);
    c.Ellipse(cx + side * gap, y, r, r * 0.7f, Light(colour, 0.5f));
  }
}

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
    case Scene::Ogre:
      return Ogre(c, seed);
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
    case Scene::Treasure:
      return Treasure(c, seed);
    case Scene::Mob:
      return Mob(c, seed);
  }
}

}  // namespace vlm::art::scene
