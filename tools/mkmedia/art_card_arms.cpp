// Card scenes of stone, steel and wood: weapons, wagons and crowds.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/mkmedia/art_card_scene_kit.h"

namespace vlm::art::scene {

// ---- Stone and steel ----------------------------------------------------------------------

void StoneFist(Canvas& c, std::uint32_t seed) {
  Sky(c, {60, 66, 80}, {170, 160, 140}, seed);
  const float cx = kCx + 4, cy = kCy;
  c.Glow(cx + 16, cy - 6, 20, {255, 240, 200}, 0.7f);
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
  c.Glow(kCx + 16, kCy - 8, 24, {255, 220, 160}, 0.5f);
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
  c.Glow(kCx, kCy, 30, {150, 60, 160}, 0.5f);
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
  c.Glow(cx, cy - 2.5f, 14, {255, 40, 30}, 0.7f);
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
  c.Glow(kCx + 24, 56, 22, {255, 230, 150}, 0.7f);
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

// An open chest brimming with gold.
void Treasure(Canvas& c, std::uint32_t seed) {
  Sky(c, {40, 24, 20}, {120, 70, 40}, seed);
  const float cx = kCx, cy = kCy + 6;
  c.Glow(cx, cy - 6, 30, {255, 220, 120}, 0.8f);
  // The lid thrown back, then the box, then the heap spilling over its rim.
  c.Polygon({{cx - 22, cy - 6}, {cx + 22, cy - 6}, {cx + 18, cy - 20}, {cx - 18, cy - 20}},
            Light(Col(pal::kWood), 0.1f));
  c.Polygon({{cx - 20, cy - 9}, {cx + 20, cy - 9}, {cx + 17, cy - 17}, {cx - 17, cy - 17}},
            Light(Col(pal::kWoodDark), -0.2f));  // the lid's dark inside
  c.Rect(int(cx) - 18, int(cy) - 20, 36, 2, Col(pal::kGold));
  for (int i = 0; i < 16; ++i) {
    const float x = cx - 18 + 36 * Hash01(i, 1, seed), y = cy - 6 - 5 * Hash01(i, 2, seed);
    c.Ellipse(x, y + 1, 3.4f, 1.7f, Col(pal::kGoldDark));
    c.Ellipse(x, y, 3.4f, 1.7f, Col(pal::kGoldRes));
  }
  c.Fill(
      {cx - 22, cy - 6, cx + 22, cy + 14}, [](float, float) { return true; },
      [&](float x, float y) {
        const bool band = std::abs(x - cx + 12) < 2 || std::abs(x - cx - 12) < 2;
        const Rgb wood = Light(Col(pal::kWood), 0.15f - 0.01f * (x - cx + y - cy));
        return band ? Light(Col(pal::kGold), -0.1f) : wood;
      });
  c.Rect(int(cx) - 3, int(cy) - 2, 6, 6, Col(pal::kGoldLight));
  c.Rect(int(cx) - 1, int(cy), 2, 3, {40, 24, 14});
  for (int i = 0; i < 3; ++i) {
    const float x = cx + 26 + 4 * float(i), y = cy + 12 - 2 * float(i);
    c.Ellipse(x, y, 3, 1.5f, Col(pal::kGoldRes));
  }
  c.Rect(int(kArt.x0), int(cy) + 14, int(kArt.x1 - kArt.x0), int(kArt.y1 - cy - 14) + 1,
         {50, 34, 24});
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
      c.Glow(x + lean, top - 4, 12, {255, 170, 60}, 0.8f);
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

}  // namespace vlm::art::scene
