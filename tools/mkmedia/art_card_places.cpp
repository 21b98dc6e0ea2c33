#include "tools/mkmedia/art_card_places.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/mkmedia/art_canvas.h"
#include "tools/mkmedia/art_card_scenes.h"

namespace vlm::art::place {

namespace pal = palette;
using paint::Box;
using paint::Canvas;
using paint::Fbm;
using paint::Hash01;
using paint::Light;
using paint::Mix;
using paint::Pt;
using paint::Rgb;
using scene::kArt;
using scene::kCx;
using scene::kCy;
using scene::Sky;

namespace {

void Grass(Canvas& c) {
  c.Rect(int(kArt.x0), int(kArt.y1) - 4, int(kArt.x1 - kArt.x0), 4, Col(pal::kGrass));
}

void BrickBand(Canvas& c, float top, float bottom, float x0, float x1, bool merlons, Rgb stone) {
  c.Fill(
      {x0, top - 6, x1, bottom},
      [&](float x, float y) {
        if (y >= top && y <= bottom && x >= x0 && x <= x1) return true;
        return merlons && y >= top - 6 && y < top && std::fmod(x - x0, 12.0f) < 7;
      },
      [&](float x, float y) {
        const int row = int(std::floor((y - top + 6) / 6));
        const float xs = x + (row % 2 ? 5.0f : 0.0f);
        const bool mortar = std::fmod(y - top + 60, 6.0f) < 1 || std::fmod(xs, 10.0f) < 1;
        const float tone = (Hash01(std::uint32_t(xs / 10), std::uint32_t(row), 7) - 0.5f) * 0.3f;
        return mortar ? Light(stone, -0.5f)
                      : Light(stone, tone + 0.15f - 0.3f * (x - x0) / (x1 - x0));
      });
}

// An arrow pointing up: the wall grows.
void GrowArrow(Canvas& c, float top) {
  c.Polygon({{kCx, top},
             {kCx + 9, top + 10},
             {kCx + 4, top + 10},
             {kCx + 4, top + 16},
             {kCx - 4, top + 16},
             {kCx - 4, top + 10},
             {kCx - 9, top + 10}},
            Col(pal::kGoldLight));
}

void Wall(Canvas& c, std::uint32_t seed) {
  Sky(c, {70, 110, 170}, {190, 200, 210}, seed);
  BrickBand(c, 46, kArt.y1, kArt.x0, kArt.x1, true, Col(pal::kStoneLight));
  Grass(c);
  GrowArrow(c, 28);
}

void DwarvenWall(Canvas& c, std::uint32_t seed) {
  Sky(c, {60, 70, 110}, {170, 170, 180}, seed);
  // Mountains behind, the dwarves' home.
  c.Polygon({{kArt.x0, 50},
             {kArt.x0 + 20, 30},
             {kCx, 46},
             {kCx + 24, 28},
             {kArt.x1, 44},
             {kArt.x1, 60},
             {kArt.x0, 60}},
            {80, 84, 100});
  BrickBand(c, 44, kArt.y1, kArt.x0, kArt.x1, true, {100, 96, 104});
  // Gold runes cut into the stones.
  for (int i = 0; i < 4; ++i) {
    const float x = kArt.x0 + 12 + 21 * float(i), y = 54 + 6 * float(i % 2);
    c.Line({x, y}, {x, y + 6}, 1, Col(pal::kGoldLight));
    c.Line({x, y + 1}, {x + 3, y - 1 + 3 * float(i % 2)}, 1, Col(pal::kGoldLight));
    c.Line({x, y + 4}, {x - 3, y + 2}, 1, Col(pal::kGoldLight));
  }
  Grass(c);
  GrowArrow(c, 26);
}

void Moat(Canvas& c, std::uint32_t seed) {
  Sky(c, {60, 100, 160}, {180, 196, 210}, seed);
  BrickBand(c, 40, 62, kArt.x0, kArt.x1, true, Col(pal::kStoneLight));
  c.Rect(int(kArt.x0), 61, int(kArt.x1 - kArt.x0), 2, Col(pal::kGrass));
  // Water before the wall, the stones mirrored in it.
  c.Wash(
      {kArt.x0, 63, kArt.x1, kArt.y1},
      [&](float x, float y) {
        const float ripple = std::sin(x * 0.5f + y * 1.7f) * 0.5f + 0.5f;
        const Rgb water = Mix({40, 90, 150}, {20, 50, 100}, (y - 63) / 11);
        return Light(water, ripple * 0.25f + (Fbm(x * 0.2f, y, seed, 2) - 0.5f) * 0.2f);
      },
      [](float, float) { return 1.0f; });
  for (int i = 0; i < 5; ++i) {
    const float x = kArt.x0 + 8 + 18 * float(i), y = 66 + 3 * Hash01(i, 1, seed);
    c.Line({x, y}, {x + 7, y}, 0.8f, {220, 236, 250}, 0.8f);
  }
  GrowArrow(c, 24);
}

void Blueprint(Canvas& c, std::uint32_t seed) {
  c.Wash(
      kArt,
      [&](float x, float y) {
        const bool grid =
            std::fmod(x - kArt.x0, 8.0f) < 0.6f || std::fmod(y - kArt.y0, 8.0f) < 0.6f;
        const Rgb paper = Light({30, 70, 140}, (Fbm(x * 0.1f, y * 0.1f, seed, 3) - 0.5f) * 0.2f);
        return grid ? Light(paper, 0.18f) : paper;
      },
      [](float, float) { return 1.0f; });
  const Rgb ink{230, 240, 255};
  // The wall's outline with its merlons, and measures beside it.
  const float x0 = kArt.x0 + 14, x1 = kArt.x1 - 18, top = 42, foot = 66;
  std::vector<Pt> outline{{x0, foot}, {x0, top}};
  for (float x = x0; x + 6 <= x1; x += 12) {
    outline.push_back({x + 6, top});
    outline.push_back({x + 6, top + 5});
    outline.push_back({std::min(x + 12, x1), top + 5});
    outline.push_back({std::min(x + 12, x1), top});
  }
  outline.push_back({x1, top});
  outline.push_back({x1, foot});
  for (std::size_t i = 1; i < outline.size(); ++i) c.Line(outline[i - 1], outline[i], 1, ink);
  c.Line({x0, foot}, {x1, foot}, 1, ink);
  for (float y = top + 10; y < foot; y += 6) c.Line({x0, y}, {x1, y}, 0.5f, ink, 0.5f);
  c.Line({x1 + 6, top}, {x1 + 6, foot}, 0.7f, ink);
  c.Polygon({{x1 + 6, top - 1}, {x1 + 4, top + 3}, {x1 + 8, top + 3}}, ink);
  c.Polygon({{x1 + 6, foot + 1}, {x1 + 4, foot - 3}, {x1 + 8, foot - 3}}, ink);
  // A pair of dividers laid over the plan.
  c.Line({kCx - 6, 28}, {kCx - 18, 48}, 1.4f, Col(pal::kGoldLight));
  c.Line({kCx - 6, 28}, {kCx + 4, 50}, 1.4f, Col(pal::kGoldLight));
  c.Ellipse(kCx - 6, 28, 2, 2, Col(pal::kGold));
}

void Dungeon(Canvas& c, std::uint32_t seed) {
  Sky(c, {20, 20, 36}, {70, 60, 80}, seed);
  BrickBand(c, 36, kArt.y1, kArt.x0, kArt.x1, true, Col(pal::kStone));
  // A barred gate, lit by a torch from inside.
  const Box gate{kCx - 13, 48, kCx + 13, kArt.y1};
  c.Fill(
      {gate.x0, gate.y0 - 12, gate.x1, gate.y1},
      [&](float x, float y) {
        return (y >= gate.y0 && x >= gate.x0 && x <= gate.x1) ||
               paint::InEllipse(x, y, kCx, gate.y0, 13, 12);
      },
      [&](float x, float y) {
        const float d = std::hypot(x - kCx, y - 62) / 20;
        return Mix({255, 150, 60}, {20, 10, 8}, std::min(1.0f, d));
      });
  for (int i = 0; i < 5; ++i) {
    const float x = gate.x0 + 3 + 5 * float(i);
    c.Line({x, 38}, {x, kArt.y1}, 1.3f, {40, 36, 40});
  }
  c.Line({gate.x0, 52}, {gate.x1, 52}, 1.3f, {40, 36, 40});
  c.Line({gate.x0, 64}, {gate.x1, 64}, 1.3f, {40, 36, 40});
  GrowArrow(c, 26);
}

void Tower(Canvas& c, float cx, float top, float w, float bottom, Rgb roof) {
  c.Fill(
      {cx - w / 2, top, cx + w / 2, bottom}, [](float, float) { return true; },
      [&](float x, float y) {
        const bool mortar =
            std::fmod(y, 5.0f) < 0.8f || std::fmod(x + (int(y / 5) % 2) * 3.0f, 7.0f) < 0.8f;
        const float side = 0.2f - 0.5f * (x - (cx - w / 2)) / w;
        return Light(Col(pal::kStone), side + (mortar ? -0.35f : 0.0f));
      });
  c.Polygon({{cx, top - w * 1.1f}, {cx + w / 2 + 2, top}, {cx - w / 2 - 2, top}}, roof);
  c.Polygon({{cx, top - w * 1.1f}, {cx + w / 2 + 2, top}, {cx, top}}, Light(roof, -0.35f));
  c.Ellipse(cx, top + w * 0.5f, w * 0.16f, w * 0.22f, {255, 210, 110});
}

void CastleTowers(Canvas& c, float dx, float drop) {
  const float cx = kCx + dx;
  Tower(c, cx - 22, 52 + drop, 14, kArt.y1, Col(pal::kRoofRed));
  Tower(c, cx + 22, 52 + drop, 14, kArt.y1, Col(pal::kRoofRed));
  Tower(c, cx, 42 + drop, 20, kArt.y1, Col(pal::kRoofBlue));
}

void Castle(Canvas& c, std::uint32_t seed) {
  Sky(c, {40, 46, 100}, {200, 150, 120}, seed);
  CastleTowers(c, 0, 0);
  Grass(c);
}

void PowerStone(Canvas& c, std::uint32_t seed) {
  Sky(c, {20, 26, 70}, {110, 90, 150}, seed);
  CastleTowers(c, 22, 6);
  Grass(c);
  // A great blue stone on a plinth, shining.
  const float x = kCx - 18, y = 44;
  c.Glow(x, y, 26, {140, 200, 255}, 0.9f);
  c.Rect(int(x) - 9, 62, 18, 8, Col(pal::kStoneLight));
  c.Rect(int(x) - 9, 62, 18, 1, Col(pal::kStoneHighlight));
  c.Polygon({{x, y - 16}, {x + 10, y - 2}, {x, y + 16}, {x - 10, y - 2}}, {120, 180, 255});
  c.Polygon({{x, y - 16}, {x - 10, y - 2}, {x, y + 2}}, {210, 236, 255});
  c.Polygon({{x, y - 16}, {x + 10, y - 2}, {x, y + 2}}, {90, 150, 240});
  c.Polygon({{x, y + 2}, {x + 10, y - 2}, {x, y + 16}}, {40, 80, 190});
  for (int i = 0; i < 8; ++i) {
    const float a = float(i) * 0.785f;
    c.Line({x + 12 * std::cos(a), y + 12 * std::sin(a)},
           {x + 18 * std::cos(a), y + 18 * std::sin(a)}, 0.8f, {220, 240, 255}, 0.7f);
  }
}

void TallTower(Canvas& c, std::uint32_t seed) {
  Sky(c, {50, 60, 120}, {230, 170, 120}, seed);
  c.Fill(
      {kArt.x0, 58, kArt.x1, kArt.y1},
      [](float x, float y) { return paint::InEllipse(x, y, kCx, 80, 60, 20); },
      [&](float x, float y) {
        return Light(Col(pal::kGrass), (Fbm(x * 0.2f, y * 0.2f, seed, 3) - 0.5f) * 0.4f);
      });
  const float w = 20, top = 40;
  Tower(c, kCx, top, w, 66, Col(pal::kRoofBlue));
  c.Rect(int(kCx) - 12, int(top) - 2, 24, 4, Col(pal::kStoneLight));
  for (int i = 0; i < 4; ++i)
    c.Rect(int(kCx) - 12 + 7 * i, int(top) - 5, 4, 3, Col(pal::kStoneLight));
  c.Ellipse(kCx, 54, 2.5f, 3.5f, {255, 210, 110});
  c.Rect(int(kCx) - 3, 60, 6, 6, Col(pal::kWoodDark));
  c.Line({kCx, top - w * 1.1f - 6}, {kCx, top - w * 1.1f}, 1, Col(pal::kWoodDark));
  c.Polygon({{kCx, top - w * 1.1f - 6}, {kCx + 7, top - w * 1.1f - 4}, {kCx, top - w * 1.1f - 2}},
            Col(pal::kGold));
}

void Scaffold(Canvas& c, std::uint32_t seed) {
  Castle(c, seed);
  const Rgb wood = Light(Col(pal::kWood), 0.2f);
  // Poles, planks and a hoist in front of the towers.
  for (float x : {kCx - 30, kCx - 14, kCx + 14, kCx + 30})
    c.Line({x, 40}, {x, kArt.y1}, 1.4f, wood);
  for (float y : {50.0f, 62.0f}) {
    c.Rect(int(kCx) - 33, int(y), 66, 2, Col(pal::kWood));
    c.Line({kCx - 30, y + 2}, {kCx - 14, y + 12}, 0.8f, wood);
    c.Line({kCx + 14, y + 2}, {kCx + 30, y + 12}, 0.8f, wood);
  }
  c.Line({kCx + 30, 40}, {kCx + 42, 34}, 1.4f, wood);
  c.Line({kCx + 40, 35}, {kCx + 40, 50}, 0.6f, {230, 220, 200});
  c.Rect(int(kCx) + 37, 50, 6, 5, Col(pal::kStoneLight));
  for (int i = 0; i < 3; ++i) c.Rect(int(kCx) - 10 + 7 * i, 58, 5, 4, Col(pal::kStoneLight));
}

// A stone arch filling the window, its opening shaded by `inside`.
template <class Inside>
void Arch(Canvas& c, float half, float spring, Rgb stone, Inside inside) {
  auto opening = [&](float x, float y) {
    return (y >= spring && std::abs(x - kCx) < half) ||
           paint::InEllipse(x, y, kCx, spring, half, half * 0.9f);
  };
  c.Fill(
      kArt, [&](float x, float y) { return opening(x, y); }, inside);
  c.Fill(
      kArt,
      [&](float x, float y) {
        const bool frame = (y >= spring - half - 8 && std::abs(x - kCx) < half + 10) ||
                           paint::InEllipse(x, y, kCx, spring, half + 10, half * 0.9f + 9);
        return frame && !opening(x, y);
      },
      [&](float x, float y) {
        const float a = std::atan2(y - spring, x - kCx);
        const bool joint =
            y < spring ? std::fmod(a * 6 + 20, 1.0f) < 0.12f : std::fmod(y, 7.0f) < 0.8f;
        return Light(stone, 0.25f - 0.012f * (x - kCx + y - spring) - (joint ? 0.35f : 0.0f));
      });
  c.Polygon({{kCx - 4, spring - half * 0.9f - 9},
             {kCx + 4, spring - half * 0.9f - 9},
             {kCx + 3, spring - half * 0.9f + 1},
             {kCx - 3, spring - half * 0.9f + 1}},
            Light(stone, 0.35f));
}

void MagicArch(Canvas& c, std::uint32_t seed) {
  Sky(c, {20, 16, 50}, {60, 40, 100}, seed);
  Arch(c, 16, 52, Col(pal::kStoneLight), [&](float x, float y) {
    const float swirl =
        std::sin(std::atan2(y - 54, x - kCx) * 3 + std::hypot(x - kCx, y - 54) * 0.4f);
    return Mix({120, 220, 255}, {60, 60, 200}, 0.5f + 0.4f * swirl);
  });
  c.Glow(kCx, 56, 20, {200, 240, 255}, 0.6f);
}

void GrandArch(Canvas& c, std::uint32_t seed) {
  Sky(c, {60, 50, 110}, {200, 140, 110}, seed);
  Arch(c, 20, 50, Col(pal::kStoneHighlight), [&](float x, float y) {
    // Sunrise over fields seen through the arch.
    if (y > 62) return Light(Col(pal::kGrass), 0.1f - 0.02f * (y - 62));
    return Mix({255, 236, 150}, {250, 150, 80}, std::min(1.0f, std::hypot(x - kCx, y - 62) / 24));
  });
  Grass(c);
}

void Pillars(Canvas& c, std::uint32_t seed) {
  Sky(c, {90, 30, 40}, {220, 160, 110}, seed);
  const Rgb marble{230, 224, 210};
  for (float x : {kCx - 22, kCx + 22}) {
    c.Fill(
        {x - 7, 38, x + 7, 70}, [&](float px, float) { return std::abs(px - x) < 6; },
        [&](float px, float) {
          const float flute = std::cos((px - x) * 1.6f) * 0.12f;
          return Light(marble, flute + 0.1f - 0.04f * (px - x));
        });
    c.Rect(int(x) - 8, 34, 16, 4, Light(marble, 0.1f));
    c.Rect(int(x) - 8, 68, 16, 4, Light(marble, -0.1f));
  }
  c.Rect(int(kArt.x0) + 6, 30, int(kArt.x1 - kArt.x0) - 12, 4, Light(marble, 0.2f));
  // A crown hanging between them.
  const float top = 44, base = 56;
  c.Glow(kCx, 50, 16, {255, 230, 140}, 0.6f);
  c.Polygon({{kCx - 10, base},
             {kCx - 11, top},
             {kCx - 5, top + 5},
             {kCx, top - 2},
             {kCx + 5, top + 5},
             {kCx + 11, top},
             {kCx + 10, base}},
            Col(pal::kGold));
  c.Rect(int(kCx) - 10, int(base) - 3, 20, 3, Col(pal::kGoldDark));
  c.Ellipse(kCx, base - 1.5f, 1.5f, 1.2f, {200, 30, 40});
  c.Rect(int(kArt.x0), int(kArt.y1) - 3, int(kArt.x1 - kArt.x0), 3, Col(pal::kStoneDark));
}

// Three peaks across the window, rock shaded from the left, caps of `cap` colour.
void Peaks(Canvas& c, Rgb rock, Rgb cap, float cap_depth, std::uint32_t seed) {
  struct Peak {
    float x, top, half;
  };
  const Peak peaks[] = {{kCx - 26, 34, 26}, {kCx + 26, 38, 24}, {kCx, 28, 28}};
  for (const Peak& p : peaks) {
    const std::vector<Pt> hill{{p.x - p.half, kArt.y1}, {p.x, p.top}, {p.x + p.half, kArt.y1}};
    c.Fill(
        paint::BoundsOf(hill), [&](float x, float y) { return paint::InPolygon(x, y, hill); },
        [&](float x, float y) {
          const float side = x < p.x ? 0.15f : -0.25f;
          const float n = (Fbm(x * 0.25f, y * 0.25f, seed, 3) - 0.5f) * 0.3f;
          const float snow_line = p.top + cap_depth + 3 * std::sin(x * 0.8f);
          return Light(y < snow_line ? cap : rock, side + n);
        });
  }
}

void RedPeaks(Canvas& c, std::uint32_t seed) {
  Sky(c, {120, 60, 60}, {240, 180, 120}, seed);
  Peaks(c, {150, 60, 40}, {200, 110, 80}, 8, seed);
}

void IcePeaks(Canvas& c, std::uint32_t seed) {
  Sky(c, {90, 130, 190}, {210, 226, 240}, seed);
  Peaks(c, {90, 110, 140}, {244, 248, 255}, 14, seed);
}

void Volcano(Canvas& c, std::uint32_t seed) {
  Sky(c, {40, 16, 16}, {150, 60, 30}, seed);
  const std::vector<Pt> cone{
      {kArt.x0 - 6, kArt.y1}, {kCx - 10, 34}, {kCx + 10, 34}, {kArt.x1 + 6, kArt.y1}};
  c.Fill(
      paint::BoundsOf(cone), [&](float x, float y) { return paint::InPolygon(x, y, cone); },
      [&](float x, float y) {
        const float lava = std::abs(x - kCx - 3 * std::sin(y * 0.4f)) < 1.5f + 0.1f * (y - 34);
        if (lava && y < 60) return Rgb{255, 150, 40};
        return Light({54, 40, 36},
                     (x < kCx ? 0.1f : -0.2f) + (Fbm(x * 0.25f, y * 0.25f, seed, 3) - 0.5f) * 0.3f);
      });
  c.Glow(kCx, 34, 20, {255, 140, 40}, 0.9f);
  for (int i = 0; i < 5; ++i)
    c.Ellipse(kCx - 6 + 12 * Hash01(i, 2, seed), 28 - 3 * float(i), 5 + float(i),
              3 + 0.5f * float(i), {70, 60, 60}, 0.5f);
}

}  // namespace

void Paint(Canvas& c, Place place, std::uint32_t seed) {
  switch (place) {
    case Place::Wall:
      return Wall(c, seed);
    case Place::DwarvenWall:
      return DwarvenWall(c, seed);
    case Place::Moat:
      return Moat(c, seed);
    case Place::Blueprint:
      return Blueprint(c, seed);
    case Place::Dungeon:
      return Dungeon(c, seed);
    case Place::Castle:
      return Castle(c, seed);
    case Place::PowerStone:
      return PowerStone(c, seed);
    case Place::TallTower:
      return TallTower(c, seed);
    case Place::Scaffold:
      return Scaffold(c, seed);
    case Place::MagicArch:
      return MagicArch(c, seed);
    case Place::GrandArch:
      return GrandArch(c, seed);
    case Place::Pillars:
      return Pillars(c, seed);
    case Place::RedPeaks:
      return RedPeaks(c, seed);
    case Place::IcePeaks:
      return IcePeaks(c, seed);
    case Place::Volcano:
      return Volcano(c, seed);
  }
}

}  // namespace vlm::art::place
