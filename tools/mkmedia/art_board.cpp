#include "tools/mkmedia/art_board.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/mkmedia/art_canvas.h"
#include "tools/mkmedia/art_icons.h"

namespace vlm::art {

namespace pal = palette;
using paint::Box;
using paint::Canvas;
using paint::Fbm;
using paint::Hash01;
using paint::Light;
using paint::Mix;
using paint::Noise;
using paint::Pt;
using paint::Rgb;

namespace {

const Rgb kSkyBehind{58, 62, 88};  // what the board's sky looks like behind the pieces

// ---- Masonry ------------------------------------------------------------------------------

struct Brick {
  bool mortar;
  std::uint32_t id;
  float u, v;  // position inside the brick, 0..1
};

Brick BrickAt(float x, float y, float bw, float bh, float mortar, int period_columns = 0) {
  const int row = int(std::floor(y / bh));
  const float xs = x + ((row & 1) ? bw * 0.5f : 0.0f);
  int col = int(std::floor(xs / bw));
  const float u = xs / bw - float(col), v = y / bh - float(row);
  if (period_columns > 0) col = ((col % period_columns) + period_columns) % period_columns;
  const bool m = u * bw < mortar || v * bh < mortar;
  return {m, std::uint32_t(col * 7919 + row * 104729), u, v};
}

// Stone blocks lit from the top left: each block a slightly different tone, its top-left edges
// caught by the light, its lower-right edges in shade, dark mortar between.
Rgb Masonry(float x, float y, float bw, float bh, Rgb base, std::uint32_t seed) {
  const Brick b = BrickAt(x, y, bw, bh, 1.2f);
  if (b.mortar) return Light(base, -0.62f);
  const float tone = (Hash01(b.id, 1, seed) - 0.5f) * 0.28f;
  float edge = 0;
  if (b.v < 0.22f) edge += 0.16f;
  if (b.u < 0.12f) edge += 0.1f;
  if (b.v > 0.8f) edge -= 0.22f;
  if (b.u > 0.9f) edge -= 0.14f;
  const float grain = (Fbm(x * 0.35f, y * 0.35f, seed, 3) - 0.5f) * 0.3f;
  return Light(base, tone + edge + grain);
}

// A round body lit from the left: brighter towards x0, darker towards x1.
float SideLight(float x, float x0, float x1) {
  const float t = std::clamp((x - x0) / std::max(1.0f, x1 - x0), 0.0f, 1.0f);
  return 0.18f - 0.5f * t * t;
}

// ---- Castle -------------------------------------------------------------------------------

bool InCastleBody(float x, float y) {
  if (x >= 4 && x <= 96 && y >= 90) return true;   // keep
  if (x >= 14 && x <= 74 && y >= 4) return true;   // tower under the roof
  if (x >= 78 && x <= 97 && y >= 32) return true;  // turret
  // Merlons along the keep's top.
  if (y >= 80 && y < 90) {
    if (x >= 4 && x <= 12) return true;
    if (x >= 90 && x <= 96) return true;
  }
  return false;
}

void PaintArchedWindow(Canvas& c, float cx, float top, float w, float h, bool lit) {
  const float r = w / 2;
  auto inside = [&](float x, float y) {
    return (y >= top + r && y <= top + h && std::abs(x - cx) <= r) ||
           paint::InEllipse(x, y, cx, top + r, r, r);
  };
  auto frame = [&](float x, float y) {
    return (y >= top + r - 1.5f && y <= top + h + 1.5f && std::abs(x - cx) <= r + 1.5f) ||
           paint::InEllipse(x, y, cx, top + r, r + 1.5f, r + 1.5f);
  };
  const Box box{cx - r - 2, top - 2, cx + r + 2, top + h + 2};
  c.Fill(box, frame, [&](float, float) { return Col(pal::kStoneHighlight); });
  c.Fill(box, inside, [&](float, float y) {
    if (!lit) return Rgb{14, 12, 16};
    const float t = (y - top) / h;
    return Mix(Rgb{255, 214, 120}, Rgb{200, 110, 40}, t);
  });
  if (lit) c.Line({cx, top + 1}, {cx, top + h}, 1.0f, Light(Col(pal::kWoodDark), -0.3f), 0.8f);
}

// The keep, the tower and the turret in lit masonry, the windows left open.
void PaintCastleStone(Canvas& c) {
  const Rgb stone = Col(pal::kStone);
  c.Fill(
      {0, 0, float(kCastleWidth), float(kCastleHeight)},
      [](float x, float y) { return InCastleBody(x, y) && !InCastleWindow(x, y); },
      [&](float x, float y) {
        float x0 = 4, x1 = 96;
        if (x >= 78 && y < 90) x0 = 78, x1 = 97;
        if (x >= 14 && x <= 74 && y < 90) x0 = 14, x1 = 74;
        return Light(Masonry(x, y, 14, 8, stone, 5), SideLight(x, x0, x1));
      });
}

// The roof's and the turret's shadows on the keep, and the turret's slate cone.
void PaintCastleTurret(Canvas& c) {
  // The roof and the turret throw their shadows on the keep.
  c.Wash(
      {4, 90, 96, 104},
      [](float, float) {
        return Rgb{10, 8, 10};
      },
      [](float x, float y) { return InCastleBody(x, y) ? 0.45f * (1 - (y - 90) / 14) : 0.0f; });
  // The turret's slate cone.
  c.Polygon({{88, 6}, {100, 36}, {75, 36}}, Col(pal::kStoneDark));
  c.Fill(
      {75, 6, 100, 36},
      [](float x, float y) {
        return paint::InPolygon(x, y, {{88, 6}, {100, 36}, {75, 36}});
      },
      [](float x, float y) {
        const float shingle = std::fmod(y, 5.0f) < 1.0f ? -0.3f : 0.0f;
        return Light(Rgb{70, 74, 92}, SideLight(x, 75, 100) + shingle);
      });
  c.Line({88, 1}, {88, 7}, 1.2f, Col(pal::kGold));
  PaintArchedWindow(c, 87.5f, 50, 5, 14, false);
}

// A string course every 100 pixels and windows between them, warm with candle light.
void PaintCastleStoreys(Canvas& c) {
  for (int y = 190; y < kCastleHeight; y += 100) {
    c.Fill(
        {4, float(y), 96, float(y + 4)}, [&](float x, float yy) { return InCastleBody(x, yy); },
        [&](float x, float yy) {
          return Light(Col(pal::kStoneLight), SideLight(x, 4, 96) + (yy < y + 1.5f ? 0.2f : -0.1f));
        });
  }
  for (int row = 0; row < 5; ++row) {
    const float top = 118.0f + 100.0f * float(row);
    if (row % 2 == 0) {
      PaintArchedWindow(c, 30, top, 9, 20, true);
      PaintArchedWindow(c, 70, top, 9, 20, true);
    } else {
      PaintArchedWindow(c, 50, top, 10, 22, true);
      PaintArchedWindow(c, 20, top + 8, 4, 14, false);
      PaintArchedWindow(c, 80, top + 8, 4, 14, false);
    }
  }
}

// Rain streaks down the stone and moss creeping up from the ground.
void PaintCastleWeathering(Canvas& c) {
  c.Wash(
      {0, 90, float(kCastleWidth), float(kCastleHeight)},
      [](float, float) {
        return Rgb{30, 26, 24};
      },
      [](float x, float y) {
        if (!InCastleBody(x, y)) return 0.0f;
        return std::max(0.0f, Fbm(x * 0.3f, y * 0.015f, 31, 3) - 0.6f) * 1.1f;
      });
  c.Wash(
      {0, 380, float(kCastleWidth), float(kCastleHeight)},
      [](float, float) {
        return Rgb{58, 84, 40};
      },
      [](float x, float y) {
        if (!InCastleBody(x, y)) return 0.0f;
        const float moss = Fbm(x * 0.12f, y * 0.12f, 33, 4) - 0.45f + (y - 440) / 200;
        return std::clamp(moss * 1.4f, 0.0f, 0.55f);
      });
}

ArtItem Castle() {
  Canvas c(kCastleWidth, kCastleHeight, kSkyBehind, true);
  PaintCastleStone(c);
  PaintCastleTurret(c);
  PaintCastleStoreys(c);
  PaintCastleWeathering(c);
  c.OutlineEdges(Col(pal::kShadow));
  return ItemFromCanvas("castle", c, true);
}

// ---- Roofs --------------------------------------------------------------------------------

// The roof sits on the tower: roof (x, y) is castle (x + 14, y - 30).
constexpr float kRoofToCastleX = 14;
constexpr float kRoofToCastleY = -30;

// The storey around the window in the seat's colour, its gold moulding, pillars and sill.
void PaintRoofStorey(Canvas& c, Rgb base, Rgb gold) {
  auto in_window = [](float x, float y) {
    return InCastleWindow(x + kRoofToCastleX, y + kRoofToCastleY);
  };
  c.Fill(
      {0, 38, 60, 100}, [&](float x, float y) { return y >= 38 && y <= 100 && !in_window(x, y); },
      [&](float x, float y) {
        const float grain = (Fbm(x * 0.4f, y * 0.4f, 3, 3) - 0.5f) * 0.2f;
        return Light(base, SideLight(x, 0, 60) * 0.8f + grain - 0.1f);
      });
  // Window surround: gold moulding just outside the opening.
  c.Fill(
      {3, 40, 57, 96},
      [&](float x, float y) {
        return !in_window(x, y) && (in_window(x - 2, y) || in_window(x + 2, y) ||
                                    in_window(x, y - 2) || in_window(x, y + 2));
      },
      [&](float x, float y) { return Light(gold, 0.3f - 0.5f * (x / 60 + (y - 40) / 60)); });
  // Pillars' bevel and the sill.
  c.Bevel(0, 38, 60, 62, 2, 0.35f);
  c.Fill(
      {0, 92, 60, 100}, [](float, float y) { return y >= 92 && y <= 99; },
      [&](float x, float y) {
        return Light(Col(pal::kStoneLight), SideLight(x, 0, 60) + (y < 94 ? 0.25f : -0.05f));
      });
}

// A drape under the window: scallops in the seat colour with gold trim.
void PaintRoofDrape(Canvas& c, Rgb base, Rgb gold) {
  c.Fill(
      {0, 99, 60, 120},
      [](float x, float y) {
        if (y < 99) return false;
        const float scallop = 112 + 5 * std::abs(std::sin((x + 5) * 3.14159f / 10));
        return y <= scallop;
      },
      [&](float x, float y) {
        const float fold = 0.12f * std::sin(x * 3.14159f / 5);
        return Light(base, SideLight(x, 0, 60) * 0.6f + fold - 0.15f * (y - 99) / 20);
      });
  c.Fill(
      {0, 99, 60, 102}, [](float, float y) { return y >= 99 && y < 101.5f; },
      [&](float, float) { return gold; });
}

// The pointed roof with rows of shingles, its eave and the finial.
void PaintRoofCone(Canvas& c, Rgb base, Rgb gold) {
  const std::vector<Pt> cone{{30, 2}, {62, 40}, {-2, 40}};
  c.Fill(
      paint::BoundsOf(cone), [&](float x, float y) { return paint::InPolygon(x, y, cone); },
      [&](float x, float y) {
        const float row = std::floor(y / 5);
        const float u = std::fmod(x + (int(row) % 2) * 3.0f + 60, 6.0f);
        float shade = SideLight(x, 6 + (40 - y) * 0.6f, 54 - (40 - y) * 0.6f);
        if (std::fmod(y, 5.0f) > 4.0f) shade -= 0.35f;
        if (u < 0.8f) shade -= 0.2f;
        return Light(base,
                     shade + (Hash01(std::uint32_t(row), std::uint32_t(x / 6), 9) - 0.5f) * 0.15f);
      });
  c.Fill(
      {-2, 37, 62, 42}, [](float, float y) { return y >= 38 && y <= 41.5f; },
      [&](float x, float y) {
        return Light(gold, SideLight(x, 0, 60) + (y < 39.5f ? 0.3f : -0.2f));
      });
  // Finial.
  c.Line({30, 0}, {30, 5}, 1.5f, Col(pal::kGoldLight));
  c.Ellipse(30, 1.5f, 1.6f, 1.6f, Col(pal::kGoldLight));
}

ArtItem Roof(const char* name, SDL_Color colour) {
  Canvas c(kRoofWidth, kRoofHeight, kSkyBehind, true);
  const Rgb base = Col(colour);
  const Rgb gold = Col(pal::kGold);
  PaintRoofStorey(c, base, gold);
  PaintRoofDrape(c, base, gold);
  PaintRoofCone(c, base, gold);
  c.OutlineEdges(Col(pal::kShadow));
  return ItemFromCanvas(name, c, true);
}

// ---- Wall ---------------------------------------------------------------------------------

// The wall stands as two wings either side of the keep. The middle, which the keep covers, is
// left open: the portrait beneath the castle would otherwise see the wall through its window
// whenever the wall is the taller of the two.
constexpr float kWingInner = 56;  // wall x of the left wing's inner edge; the keep covers 54..146

bool InWall(float x, float y) {
  if (x > kWingInner && x < kWallWidth - kWingInner) return false;
  if (y >= 10) return x >= 0 && x <= kWallWidth;
  if (y < 0) return false;
  const float m = std::fmod(x, 20.0f);
  return m >= 3 && m <= 15;  // merlons 12 wide, gaps 8
}

ArtItem Wall() {
  Canvas c(kWallWidth, kWallHeight, kSkyBehind, true);
  const Rgb stone = Mix(Col(pal::kStoneLight), Col(pal::kStone), 0.7f);
  c.Fill({0, 0, float(kWallWidth), float(kWallHeight)}, InWall, [&](float x, float y) {
    Rgb col = Masonry(x, y, 20, 10, stone, 17);
    // Each merlon is one block, lit on its left face.
    if (y < 10) col = Light(stone, 0.2f - 0.5f * (std::fmod(x, 20.0f) - 3) / 12);
    // Quoins: the wings' ends are lit on the left face, shaded on the right.
    const float to_end =
        std::min(std::abs(x - kWingInner), std::abs(x - (kWallWidth - kWingInner)));
    if (to_end < 4) col = Light(col, x < kWallWidth / 2 ? -0.25f : 0.15f);
    return Light(col, 0.08f - 0.12f * (x / kWallWidth));
  });
  // The walkway's shadow below the merlons.
  c.Wash(
      {0, 10, float(kWallWidth), 16},
      [](float, float) {
        return Rgb{12, 10, 10};
      },
      [](float, float y) { return 0.45f * (1 - (y - 10) / 6); });
  // Weathering: dark streaks running down from the crenels.
  c.Wash(
      {0, 16, float(kWallWidth), float(kWallHeight)},
      [](float, float) {
        return Rgb{30, 26, 22};
      },
      [](float x, float y) {
        const float streak = Fbm(x * 0.25f, y * 0.02f, 29, 3);
        return std::max(0.0f, streak - 0.62f) * 1.2f;
      });
  c.OutlineEdges(Col(pal::kShadow));
  return ItemFromCanvas("wall", c, true);
}

// ---- Ground -------------------------------------------------------------------------------

// Everything here repeats every 500 pixels across, so the pieces join without a seam.
float GrassTop(float x) {
  const int column = ((int(std::floor(x)) % kGroundWidth) + kGroundWidth) % kGroundWidth;
  const float wave = 5 + 4 * Fbm(x / 25.0f, 0.5f, 41, 3, kGroundWidth / 25);
  const float tuft =
      Hash01(std::uint32_t(column), 3, 41) > 0.72f ? 3.0f * Hash01(column, 4, 41) : 0;
  return wave - tuft;
}

ArtItem Ground() {
  Canvas c(kGroundWidth, kGroundHeight, kSkyBehind, true);
  const Rgb grass = Col(pal::kGrass), earth = Col(pal::kEarth);
  c.Fill(
      {0, 0, float(kGroundWidth), float(kGroundHeight)},
      [](float x, float y) { return y >= GrassTop(x); },
      [&](float x, float y) {
        const float top = GrassTop(x);
        const float band = 22 + 6 * Fbm(x / 20.0f, 3.5f, 43, 3, kGroundWidth / 20);
        const float n = Fbm(x / 10.0f, y / 10.0f, 45, 4, kGroundWidth / 10) - 0.5f;
        if (y < band) {
          // Blades: thin vertical streaks, lit at the top edge.
          const float blades = Noise(x * 0.9f, y * 0.12f, 47, int(kGroundWidth * 0.9f)) - 0.5f;
          float light = 0.25f * (1 - (y - top) / 10) + blades * 0.5f + n * 0.4f;
          if (y > band - 4) light -= 0.3f;  // the turf's edge over the earth
          return Light(grass, light);
        }
        const float strata = std::sin(y * 0.35f + n * 4) * 0.08f;
        return Light(earth, n * 0.55f + strata - 0.25f * (y - band) / kGroundHeight);
      });
  // Stones in the earth, repeated across the seam.
  for (int i = 0; i < 26; ++i) {
    const float x = kGroundWidth * Hash01(std::uint32_t(i), 5, 49);
    const float y = 36 + 76 * Hash01(std::uint32_t(i), 6, 49);
    const float rx = 4 + 9 * Hash01(std::uint32_t(i), 7, 49), ry = rx * 0.6f;
    for (float shift : {-float(kGroundWidth), 0.0f, float(kGroundWidth)}) {
      const float cx = x + shift;
      c.Fill(
          {cx - rx - 1, y - ry - 1, cx + rx + 1, y + ry + 2},
          [&](float px, float py) { return paint::InEllipse(px, py, cx, y + 1.5f, rx, ry); },
          [&](float, float) { return Light(earth, -0.55f); }, 0.7f);
      c.Fill(
          {cx - rx, y - ry, cx + rx, y + ry},
          [&](float px, float py) { return paint::InEllipse(px, py, cx, y, rx, ry); },
          [&](float px, float py) {
            const float dx = (px - cx) / rx, dy = (py - y) / ry;
            return Light(Col(pal::kStone), 0.25f - 0.35f * (dx + dy) +
                                               (Noise(px * 0.5f, py * 0.5f, 51) - 0.5f) * 0.2f);
          });
    }
  }
  // Flowers in the grass.
  for (int i = 0; i < 18; ++i) {
    const float x = kGroundWidth * Hash01(std::uint32_t(i), 8, 53);
    const float y = 10 + 10 * Hash01(std::uint32_t(i), 9, 53);
    const Rgb petal =
        i % 3 == 0 ? Rgb{240, 230, 160} : (i % 3 == 1 ? Rgb{220, 120, 170} : Rgb{230, 236, 250});
    for (float shift : {-float(kGroundWidth), 0.0f, float(kGroundWidth)})
      c.Ellipse(x + shift, y, 1.3f, 1.1f, petal);
  }
  return ItemFromCanvas("ground", c, true);
}

// ---- Counter panel ------------------------------------------------------------------------

// The six rows of the panel: producer above stock for each resource; the board writes the
// counters at x = 128 and the hover zones cover x 103-146.
struct PanelRow {
  int top, bottom;
  Icon icon;
  SDL_Color colour;
};
const PanelRow kPanelRows[] = {
    {1, 21, Icon::Temple, pal::kMana},         {22, 42, Icon::Mana, pal::kMana},
    {58, 78, Icon::Quarry, pal::kStoneRes},    {79, 99, Icon::Stone, pal::kStoneRes},
    {114, 134, Icon::GoldMine, pal::kGoldRes}, {135, 155, Icon::Gold, pal::kGoldRes},
};

ArtItem PlayerFrame() {
  Canvas c(kPanelWidth, kPanelHeight, Col(pal::kWoodDark));
  c.Wash(
      {0, 0, float(kPanelWidth), float(kPanelHeight)},
      [](float x, float y) {
        const float grain = Fbm(x * 0.08f, y * 0.6f, 61, 4);
        return Light(Col(pal::kWood), (grain - 0.5f) * 0.6f - 0.2f - 0.2f * y / kPanelHeight);
      },
      [](float, float) { return 1.0f; });
  c.Bevel(0, 0, kPanelWidth, kPanelHeight, 2, 0.35f);
  // Recess for the portrait at (3, 3).
  c.Rect(1, 1, 104, 156, Col(pal::kShadow));
  c.Bevel(1, 1, 104, 156, 1, -0.4f);
  c.Rect(2, 2, 102, 154, Col(pal::kGoldDark));
  c.Rect(3, 3, 100, 150, Rgb{20, 18, 24});
  for (const PanelRow& row : kPanelRows) {
    const int h = row.bottom - row.top + 1;
    const Rgb tint = Col(row.colour);
    // Icon tile.
    c.Rect(106, row.top, 20, h, Light(tint, -0.55f));
    c.Bevel(106, row.top, 20, h, 1, 0.3f);
    PaintIcon(c, row.icon, 107, float(row.top) + 1, 18, float(h) - 2, row.colour);
    // A light field for the black counter, tinted with the resource.
    c.Rect(127, row.top, 22, h, Mix(Col(pal::kParchmentLight), tint, 0.22f));
    c.Bevel(127, row.top, 22, h, 1, -0.35f);
  }
  // Gold studs between the three resources.
  for (int y : {50, 106})
    for (int x : {112, 126, 140}) {
      c.Ellipse(float(x), float(y), 2.6f, 2.6f, Col(pal::kGoldDark));
      c.Ellipse(float(x) - 0.6f, float(y) - 0.6f, 1.6f, 1.6f, Col(pal::kGoldLight));
    }
  return ItemFromCanvas("player_frame", c, false);
}

// ---- End-turn button ----------------------------------------------------------------------

void PaintEndTurnPattern(Canvas& c, int x0, bool highlighted) {
  const float w = kEndTurnWidth, h = kEndTurnHeight;
  const Rgb face = highlighted ? Col(pal::kGold) : Col(pal::kStone);
  const Box outer{float(x0), 0, float(x0) + w, h};
  c.Fill(
      outer, [&](float x, float y) { return paint::InRoundRect(x, y, outer, 9); },
      [&](float x, float y) {
        return Light(Col(pal::kGoldDark), 0.3f - 0.6f * ((x - x0) / w * 0.4f + y / h * 0.6f));
      });
  const Box inner{float(x0) + 3, 3, float(x0) + w - 3, h - 3};
  c.Fill(
      inner, [&](float x, float y) { return paint::InRoundRect(x, y, inner, 7); },
      [&](float x, float y) {
        const float t = (y - 3) / (h - 6);
        const float n = (Fbm((x - x0) * 0.15f, y * 0.15f, 71, 3) - 0.5f) * 0.25f;
        return Light(face, 0.3f - 0.55f * t + n);
      });
  if (highlighted) {
    c.Wash(
        inner,
        [](float, float) {
          return Rgb{255, 240, 180};
        },
        [&](float x, float y) {
          const float d = std::hypot((x - x0 - w / 2) / (w / 2), (y - h / 2) / (h / 2));
          return paint::InRoundRect(x, y, inner, 7) ? std::max(0.0f, 0.35f * (1 - d)) : 0.0f;
        });
  }
  TextStyle style;
  style.font = pal::kFontTitle;
  style.size = 17;
  style.colour = highlighted ? SDL_Color{255, 250, 230, 255} : pal::kText;
  style.outline = pal::kOutlineHeading;
  style.shadow = true;
  Letter(c, "End Turn", style, x0 + kEndTurnWidth / 2, 11, Align::Centre);
}

ArtItem EndTurn() {
  Canvas c(2 * kEndTurnWidth, kEndTurnHeight, Col(pal::kNight), true);
  PaintEndTurnPattern(c, 0, false);
  PaintEndTurnPattern(c, kEndTurnWidth, true);
  return ItemFromCanvas("end_turn", c, true, kEndTurnWidth, kEndTurnHeight);
}

// ---- Card furniture -----------------------------------------------------------------------

ArtItem TargetFrame() {
  const int w = kCardWidth + 4, h = kCardHeight + 4;
  Canvas c(w, h, Col(pal::kGold), true);
  const Rgb bright{255, 236, 120}, deep{230, 120, 30};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int d = std::min(std::min(x, y), std::min(w - 1 - x, h - 1 - y));
      if (d == 0) c.Set(x, y, deep);
      if (d == 1) c.Set(x, y, bright);
    }
  // Corner brackets reaching onto the card's own border.
  for (int cx : {0, 1})
    for (int cy : {0, 1}) {
      const int x = cx ? w - 14 : 0, y = cy ? h - 4 : 0;
      c.Rect(x, y, 14, 4, bright);
      c.Rect(cx ? w - 4 : 0, cy ? h - 14 : 0, 4, 14, bright);
    }
  return ItemFromCanvas("okvir", c, true);
}

ArtItem CardBack() {
  Canvas c(kCardWidth, kCardHeight, Col(pal::kShadow));
  const float w = kCardWidth, h = kCardHeight;
  const Rgb deep{70, 22, 30};
  c.Wash(
      {0, 0, w, h},
      [&](float x, float y) {
        const float d = std::hypot((x - w / 2) / w, (y - h / 2) / h);
        const float lattice = std::abs(std::sin((x + y) * 0.28f)) < 0.12f ||
                                      std::abs(std::sin((x - y) * 0.28f)) < 0.12f
                                  ? 0.18f
                                  : 0.0f;
        return Light(deep, 0.15f - d * 1.1f + lattice);
      },
      [](float, float) { return 1.0f; });
  c.Bevel(0, 0, kCardWidth, kCardHeight, 3, 0.3f);
  c.Rect(5, 5, kCardWidth - 10, 1, Col(pal::kGold));
  c.Rect(5, kCardHeight - 6, kCardWidth - 10, 1, Col(pal::kGold));
  c.Rect(5, 5, 1, kCardHeight - 10, Col(pal::kGold));
  c.Rect(kCardWidth - 6, 5, 1, kCardHeight - 10, Col(pal::kGold));
  // A medallion with the game's initial.
  c.Ellipse(w / 2, h / 2, 30, 30, Col(pal::kGoldDark));
  c.Fill(
      {w / 2 - 28, h / 2 - 28, w / 2 + 28, h / 2 + 28},
      [&](float x, float y) { return paint::InEllipse(x, y, w / 2, h / 2, 27, 27); },
      [&](float x, float y) {
        return Light(Rgb{40, 14, 20}, 0.1f - 0.3f * ((x - w / 2) + (y - h / 2)) / 40);
      });
  TextStyle style;
  style.font = pal::kFontTitle;
  style.size = 40;
  style.colour = pal::kGoldLight;
  style.outline = 2;
  style.outline_colour = pal::kGoldDark;
  style.shadow = true;
  Letter(c, "V", style, kCardWidth / 2, kCardHeight / 2 - 27, Align::Centre);
  return ItemFromCanvas("blank_card", c, false);
}

// An RGB565 frame has no alpha: the shade darkens every other pixel and lets the rest through.
// Its dots are a dim grey rather than black, so the dark lettering of a card that cannot be paid
// stays readable through them while the card as a whole clearly dims.
constexpr Rgb kShadeDot{64, 60, 72};

ArtItem Shade() {
  Canvas c(kCardWidth, kCardHeight, kShadeDot, true);
  for (int y = 0; y < kCardHeight; ++y)
    for (int x = 0; x < kCardWidth; ++x)
      if ((x + y) % 2 == 0) c.Set(x, y, kShadeDot);
  return ItemFromCanvas("shade", c, true);
}

// ---- Team banners and the dragon ----------------------------------------------------------

ArtItem TeamBanner(const char* name, SDL_Color colour) {
  const int w = 40, h = 66;
  Canvas c(w, h, Rgb{60, 20, 20}, true);
  const Rgb base = Col(colour);
  // The pole and the cloth hanging from it with a swallow-tail end.
  c.Line({2, 2}, {38, 2}, 2.4f, Col(pal::kGoldDark));
  c.Ellipse(2, 2, 2, 2, Col(pal::kGoldLight));
  c.Ellipse(38, 2, 2, 2, Col(pal::kGoldLight));
  const std::vector<Pt> cloth{{5, 4}, {35, 4}, {35, 64}, {20, 54}, {5, 64}};
  c.Fill(
      paint::BoundsOf(cloth), [&](float x, float y) { return paint::InPolygon(x, y, cloth); },
      [&](float x, float y) {
        const float fold = 0.14f * std::sin(x * 0.55f);
        return Light(base, fold + SideLight(x, 5, 35) * 0.6f - 0.2f * y / h);
      });
  c.Fill(
      {5, 4, 35, 64},
      [&](float x, float y) {
        return paint::InPolygon(x, y, cloth) &&
               !paint::InPolygon(x, y, {{7.5f, 4}, {32.5f, 4}, {32.5f, 60}, {20, 51}, {7.5f, 60}});
      },
      [&](float, float) { return Col(pal::kGold); });
  // A small castle on the cloth.
  const Rgb emblem = Col(pal::kParchmentLight);
  c.Polygon({{11, 40},
             {11, 24},
             {14, 24},
             {14, 27},
             {17, 27},
             {17, 24},
             {23, 24},
             {23, 27},
             {26, 27},
             {26, 24},
             {29, 24},
             {29, 40}},
            emblem);
  c.Polygon({{16, 19}, {20, 13}, {24, 19}}, emblem);
  c.Rect(17, 19, 6, 6, emblem);
  c.Ellipse(20, 37, 3, 4, Light(base, -0.4f));
  c.Rect(17, 37, 6, 3, Light(base, -0.4f));
  c.OutlineEdges(Col(pal::kShadow));
  return ItemFromCanvas(name, c, true);
}

Pt Bezier(Pt a, Pt b, Pt c, Pt d, float t) {
  const float u = 1 - t;
  return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
          u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

// A chain of round segments along a cubic curve: necks, tails and limbs of varying thickness.
struct Curve {
  Pt a, b, c, d;
};
template <class Radius>
void Stroke(Canvas& canvas, Curve curve, Radius radius, Rgb colour, int steps = 40) {
  for (int i = 0; i <= steps; ++i) {
    const float t = float(i) / float(steps);
    const Pt p = Bezier(curve.a, curve.b, curve.c, curve.d, t);
    canvas.Ellipse(p.x, p.y, radius(t), radius(t), colour);
  }
}

// A heraldic dragon rampant, facing right: one colour, outlined, to be laid on faintly.
Canvas DragonFigure(int w, int h) {
  Canvas d(w, h, Col(pal::kParchment), true);
  const Rgb ink = Mix(Col(pal::kRoofRed), Col(pal::kInk), 0.35f);
  // The far wing, behind the body.
  d.Polygon({{86, 84}, {118, 22}, {128, 34}, {122, 52}, {130, 62}, {116, 72}, {112, 88}},
            Light(ink, -0.25f));
  // Tail: from the haunch down and round into a curl, ending in a barb.
  Stroke(
      d, {{72, 128}, {40, 150}, {20, 186}, {58, 184}}, [](float t) { return 7.5f - 6 * t; }, ink);
  Stroke(
      d, {{58, 184}, {80, 182}, {78, 164}, {66, 166}}, [](float) { return 1.6f; }, ink, 16);
  d.Polygon({{62, 162}, {72, 160}, {66, 172}}, ink);
  // Body and neck up to the head.
  d.Ellipse(84, 112, 17, 24, ink);
  Stroke(
      d, {{88, 96}, {98, 72}, {90, 56}, {106, 42}}, [](float t) { return 11 - 6.5f * t; }, ink);
  // Head: skull, long snout with open jaws, horns swept back, an eye.
  d.Polygon({{98, 36}, {110, 30}, {124, 34}, {140, 38}, {126, 42}, {138, 48}, {122, 48}, {104, 50}},
            ink);
  d.Polygon({{102, 34}, {92, 18}, {108, 31}}, ink);
  d.Polygon({{110, 31}, {104, 14}, {116, 30}}, ink);
  d.Ellipse(113, 37, 1.8f, 1.4f, Col(pal::kGoldLight));
  // Legs: hind legs planted, forelegs raised with claws.
  Stroke(
      d, {{78, 128}, {64, 140}, {78, 150}, {66, 164}}, [](float t) { return 6 - 3 * t; }, ink);
  Stroke(
      d, {{92, 130}, {104, 142}, {94, 154}, {106, 164}}, [](float t) { return 6 - 3 * t; }, ink);
  Stroke(
      d, {{94, 92}, {112, 96}, {116, 84}, {126, 80}}, [](float t) { return 4.5f - 2.5f * t; }, ink);
  Stroke(
      d, {{90, 100}, {108, 112}, {118, 102}, {128, 100}}, [](float t) { return 4.5f - 2.5f * t; },
      ink);
  for (const Pt& p : std::vector<Pt>{{126, 80}, {128, 100}, {66, 164}, {106, 164}})
    for (int k = -1; k <= 1; ++k) d.Line(p, {p.x + 5, p.y + 3.0f * float(k) + 1}, 1.3f, ink);
  // The near wing: finger bones spreading up and back, membranes scalloped between them.
  const Pt root{80, 92};
  const Pt tips[] = {{30, 22}, {22, 52}, {28, 80}, {44, 100}};
  std::vector<Pt> wing{root, {64, 40}, tips[0]};
  for (int i = 1; i < 4; ++i) {
    const Pt a = tips[i - 1], b = tips[i];
    wing.push_back({(a.x + b.x) / 2 + 9, (a.y + b.y) / 2 + 2});
    wing.push_back(b);
  }
  wing.push_back({66, 104});
  d.Polygon(wing, ink);
  for (const Pt& tip : tips) d.Line(root, tip, 2.2f, Light(ink, 0.3f));
  d.Line(root, {64, 40}, 3, Light(ink, 0.3f));
  d.OutlineEdges(Col(pal::kGoldDark));
  return d;
}

ArtItem Dragon() {
  const int w = 160, h = 200;
  Canvas c(w, h, Col(pal::kParchment));
  c.Wash(
      {0, 0, float(w), float(h)},
      [](float x, float y) {
        const float n = Fbm(x * 0.05f, y * 0.05f, 81, 5) - 0.5f;
        return Light(Col(pal::kParchment), n * 0.35f + 0.05f);
      },
      [](float, float) { return 1.0f; });
  // A faint ring and the dragon inside it, centred where both lists show it (the narrow list
  // draws the picture at x = -40, so its visible part is x 40..137).
  const float cx = 86, cy = 100;
  c.Fill(
      {cx - 60, cy - 60, cx + 60, cy + 60},
      [&](float x, float y) {
        const float r = std::hypot(x - cx, y - cy);
        return r > 54 && r < 58;
      },
      [](float, float) { return Col(pal::kGoldDark); }, 0.3f);
  // Faint enough that the names listed over it stay easy to read.
  c.Blit(DragonFigure(w, h), 0, 0, 0.2f);
  return ItemFromCanvas("dragon", c, false);
}

}  // namespace

bool InCastleWindow(float x, float y) {
  // An arched opening inside the portrait's 50 x 50 square at (19, 13), two pixels in.
  constexpr float left = 21, right = 67, top = 15, bottom = 61;
  constexpr float cx = (left + right) / 2, r = (right - left) / 2, spring = top + 17;
  if (x < left || x > right || y > bottom) return false;
  if (y >= spring) return true;
  return paint::InEllipse(x, y, cx, spring, r, spring - top);
}

ArtList DrawBoardPieces() {
  ArtList items;
  items.push_back(Castle());
  items.push_back(Wall());
  items.push_back(Ground());
  items.push_back(Roof("blue_top", pal::kRoofBlue));
  items.push_back(Roof("red_top", pal::kRoofRed));
  items.push_back(Roof("yellow_top", pal::kRoofYellow));
  items.push_back(Roof("green_top", pal::kRoofGreen));
  items.push_back(PlayerFrame());
  items.push_back(EndTurn());
  items.push_back(TargetFrame());
  items.push_back(CardBack());
  items.push_back(Shade());
  items.push_back(TeamBanner("castle_blue", pal::kRoofBlue));
  items.push_back(TeamBanner("castle_red", pal::kRoofRed));
  items.push_back(Dragon());
  return items;
}

}  // namespace vlm::art
