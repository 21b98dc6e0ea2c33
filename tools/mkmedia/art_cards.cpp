#include "tools/mkmedia/art_cards.h"

#include <cmath>
#include <string>
#include <vector>

#include "rules/catalogue.h"
#include "tools/mkmedia/art_board.h"
#include "tools/mkmedia/art_canvas.h"
#include "tools/mkmedia/art_card_places.h"
#include "tools/mkmedia/art_card_scenes.h"
#include "tools/mkmedia/art_icons.h"

namespace vlm::art {

namespace pal = palette;
using paint::Box;
using paint::Canvas;
using paint::Fbm;
using paint::Hash01;
using paint::Light;
using paint::Mix;
using paint::Pt;
using paint::Rgb;

namespace {

// How an illustration varies within its kind.
enum class Motif {
  Plain,
  Arrows,
  Bolt,
  Fire,
  Fireball,
  Skull,
  CrownedSkull,
  Club,
  Waves,
  Sand,
  Quake,
  Poison
};

struct CardArt {
  CardKind kind;
  Motif motif;
  // Production cards show what they raise: up to three icons.
  std::vector<Icon> icons;
  const char* text;
};

using K = CardKind;
using M = Motif;
using I = Icon;

// One row per CardId. "Attack N" hits the wall first and the castle with the rest.
const CardArt kCards[CatalogueSize] = {
    {K::Production, M::Plain, {I::Quarry}, "Quarry +1."},                                 // 0
    {K::Castle, M::Plain, {}, "Castle +5. Wall +7."},                                     // 1
    {K::Attack, M::Plain, {}, "Enemy castle -6."},                                        // 2
    {K::Wall, M::Plain, {}, "Wall +14."},                                                 // 3
    {K::Magic, M::Bolt, {}, "Enemy wall -1. Enemy castle -2."},                           // 4
    {K::Theft, M::Plain, {}, "Steal half of the enemy's gold."},                          // 5
    {K::Attack, M::Plain, {}, "Attack 3. Enemy quarry -1."},                              // 6
    {K::Attack, M::Plain, {}, "Attack 9. Enemy loses 2 mana."},                           // 7
    {K::Magic, M::Sand, {}, "All enemy walls -5."},                                       // 8
    {K::Attack, M::Skull, {}, "Attack 3. Enemy gold mine -1."},                           // 9
    {K::Attack, M::Plain, {}, "Attack 6."},                                               // 10
    {K::Attack, M::Club, {}, "Attack 4. Enemy loses 5 gold."},                            // 11
    {K::Attack, M::Plain, {}, "Attack 5. Play again."},                                   // 12
    {K::Attack, M::Arrows, {}, "Attack 3."},                                              // 13
    {K::Attack, M::Arrows, {}, "Attack 4. The enemy misses a turn."},                     // 14
    {K::Attack, M::Plain, {}, "Enemy wall -3. Your wall +2."},                            // 15
    {K::Attack, M::Plain, {}, "Attack 2. Play again."},                                   // 16
    {K::Wall, M::Plain, {}, "Wall +6."},                                                  // 17
    {K::Castle, M::Plain, {}, "Castle +8. Temple +1."},                                   // 18
    {K::Production, M::Plain, {I::Quarry, I::GoldMine}, "Quarry +1. Gold mine +1."},      // 19
    {K::Attack, M::Skull, {}, "Attack 5. Enemy temple -1."},                              // 20
    {K::Attack, M::Club, {}, "You take 3 damage. Attack 4."},                             // 21
    {K::Castle, M::Plain, {}, "Castle +4."},                                              // 22
    {K::Theft, M::Waves, {}, "Enemy gold mine -1."},                                      // 23
    {K::Production, M::Plain, {I::Temple}, "Temple +2."},                                 // 24
    {K::Production, M::Plain, {I::GoldMine}, "Gold mine +1."},                            // 25
    {K::Attack, M::Skull, {}, "Enemy wall -4."},                                          // 26
    {K::Attack, M::Plain, {}, "Attack 8, or 5 if luck fails."},                           // 27
    {K::Theft, M::Plain, {}, "Take half of the enemy's wall for yours."},                 // 28
    {K::Magic, M::Plain, {}, "Gold +20 if luck smiles."},                                 // 29
    {K::Attack, M::Plain, {}, "Attack 6. Mana +5."},                                      // 30
    {K::Castle, M::Plain, {}, "Castle +4. Temple +1."},                                   // 31
    {K::Magic, M::Bolt, {}, "Attack twice your temple."},                                 // 32
    {K::Magic, M::Plain, {}, "Enemy temple -1. All enemies lose 3 mana."},                // 33
    {K::Magic, M::Quake, {}, "All walls and castles -3, yours too."},                     // 34
    {K::Production, M::Plain, {I::Temple, I::Mana}, "Temple +1. Mana +4."},               // 35
    {K::Production, M::Plain, {I::Mana, I::Stone, I::Gold}, "Mana, stone and gold +5."},  // 36
    {K::Production, M::Plain, {I::Gold}, "Gold +5."},                                     // 37
    {K::Attack, M::Arrows, {}, "Three volleys of 2, or 1 each; luck may spoil all."},     // 38
    {K::Attack, M::Arrows, {}, "Two shots of 4, or 3 each; luck may spoil both."},        // 39
    {K::Production, M::Plain, {I::GoldMine}, "Gold mine +2."},                            // 40
    {K::Castle, M::Plain, {}, "Castle +3."},                                              // 41
    {K::Production, M::Plain, {I::Quarry}, "Quarry +2."},                                 // 42
    {K::Attack, M::Club, {}, "Attack 10."},                                               // 43
    {K::Magic, M::Fireball, {}, "Attack 7."},                                             // 44
    {K::Attack, M::Plain, {}, "Attack 8. May hit you for 5."},                            // 45
    {K::Wall, M::Plain, {}, "Wall +6. Castle +3."},                                       // 46
    {K::Castle, M::Plain, {}, "Castle +2."},                                              // 47
    {K::Production, M::Plain, {I::Gold}, "Gold +4. Play again."},                         // 48
    {K::Wall, M::Plain, {}, "Wall +5."},                                                  // 49
    {K::Attack, M::Plain, {}, "Castle +1. Enemy castle -2."},                             // 50
    {K::Theft, M::Plain, {}, "All enemies lose 3 stone."},                                // 51
    {K::Attack, M::Fire, {}, "Per player: attack 3 on all enemies, 1 on you."},           // 52
    {K::Wall, M::Plain, {}, "Wall +4. Castle +2."},                                       // 53
    {K::Magic, M::Fire, {}, "Attack 4. Enemy quarry -1."},                                // 54
    {K::Production, M::Plain, {I::GoldMine}, "Gold mine +1."},                            // 55
    {K::Attack, M::Fire, {}, "Attack 18. Enemy loses 10 gold."},                          // 56
    {K::Attack, M::Club, {}, "Wall +8. Attack 5."},                                       // 57
    {K::Attack, M::Skull, {}, "Attack 2. Stone +3."},                                     // 58
    {K::Magic, M::Fire, {}, "Castle +5. Enemy castle -5."},                               // 59
    {K::Magic, M::Fire, {}, "You take 2 damage. Enemy quarry -1."},                       // 60
    {K::Theft, M::CrownedSkull, {}, "All enemies lose 2 gold."},                          // 61
    {K::Theft, M::Plain, {}, "Enemy gold mine -1."},                                      // 62
    {K::Magic, M::Poison, {}, "You take 5 damage. Cannot be discarded."},                 // 63
    {K::Attack, M::Plain, {}, "Attack 6. Quarry +1."},                                    // 64
    {K::Attack, M::Plain, {}, "Attack 7. Enemy temple -1."},                              // 65
};

// Creatures, weapons and spells with a scene of their own, by CardId.
struct CardScene {
  int id;
  scene::Scene scene;
};
using S = scene::Scene;
constexpr CardScene kScenes[] = {
    {2, S::Griffon},   {6, S::Wolf},          {7, S::Fiend},       {9, S::Wraith},
    {12, S::Shield},   {14, S::Amazon},       {13, S::Bow},        {15, S::StoneFist},
    {16, S::Imp},      {20, S::Ghosts},       {21, S::Goblin},     {27, S::Bats},
    {28, S::Crystals}, {32, S::ShockingHand}, {29, S::MistyWoods}, {30, S::Unicorn},
    {39, S::Ballista}, {43, S::Boulder},      {45, S::Fangs},      {48, S::Caravan},
    {50, S::Gargoyle}, {51, S::Rubble},       {52, S::PitFiend},   {55, S::Treasure},
    {57, S::Ogre},     {56, S::Dragon},       {58, S::RisingDead}, {59, S::DemonHand},
    {60, S::Vortex},   {62, S::Mob},          {64, S::Labrys},     {65, S::Helm},
};

// Builders' cards and mines with a place of their own, by CardId; the mountains stand behind the
// card's production icons.
struct CardPlace {
  int id;
  place::Place place;
};
using P = place::Place;
constexpr CardPlace kPlaces[] = {
    {0, P::RedPeaks},   {3, P::DwarvenWall}, {1, P::PowerStone}, {17, P::Moat},
    {18, P::TallTower}, {22, P::Scaffold},   {31, P::MagicArch}, {40, P::Volcano},
    {41, P::GrandArch}, {42, P::IcePeaks},   {46, P::Blueprint}, {47, P::Pillars},
    {53, P::Dungeon},
};

constexpr float kW = kCardWidth;
using scene::kArt;
using scene::kCx;
using scene::kCy;
using scene::Sky;

Rgb KindColour(CardKind kind) {
  switch (kind) {
    case CardKind::Attack:
      return {164, 44, 34};
    case CardKind::Wall:
      return {128, 112, 92};
    case CardKind::Castle:
      return {60, 86, 170};
    case CardKind::Production:
      return {60, 128, 56};
    case CardKind::Theft:
      return {104, 56, 128};
    case CardKind::Magic:
      return {36, 128, 150};
  }
  return {};
}

// ---- Illustrations ------------------------------------------------------------------------

void Blade(Canvas& c, Pt hilt, Pt tip) {
  const float dx = tip.x - hilt.x, dy = tip.y - hilt.y;
  const float len = std::hypot(dx, dy);
  const float nx = -dy / len, ny = dx / len;
  const std::vector<Pt> blade{{hilt.x + nx * 2.6f, hilt.y + ny * 2.6f},
                              {tip.x - dx * 0.1f + nx * 2.2f, tip.y - dy * 0.1f + ny * 2.2f},
                              tip,
                              {tip.x - dx * 0.1f - nx * 2.2f, tip.y - dy * 0.1f - ny * 2.2f},
                              {hilt.x - nx * 2.6f, hilt.y - ny * 2.6f}};
  c.Fill(
      paint::BoundsOf(blade), [&](float x, float y) { return paint::InPolygon(x, y, blade); },
      [&](float x, float y) {
        const float side = (x - hilt.x) * nx + (y - hilt.y) * ny;
        return side > 0 ? Rgb{236, 240, 248} : Rgb{150, 156, 170};
      });
  c.Line({hilt.x + nx * 7, hilt.y + ny * 7}, {hilt.x - nx * 7, hilt.y - ny * 7}, 3,
         Col(pal::kGold));
  c.Line(hilt, {hilt.x - dx * 0.22f, hilt.y - dy * 0.22f}, 3.2f, Col(pal::kWood));
  c.Ellipse(hilt.x - dx * 0.25f, hilt.y - dy * 0.25f, 2.4f, 2.4f, Col(pal::kGoldLight));
}

void AttackArt(Canvas& c, Motif motif, std::uint32_t seed) {
  Sky(c, {120, 30, 24}, {240, 130, 50}, seed);
  c.Glow(kCx, kCy, 30, {255, 210, 120}, 0.6f);
  if (motif == Motif::Arrows) {
    for (int i = 0; i < 3; ++i) {
      const float y = kCy - 12 + 12 * float(i), x = kCx - 28 + 6 * float(i);
      c.Line({x, y + 8}, {x + 48, y - 6}, 1.6f, Col(pal::kWood));
      c.Polygon({{x + 52, y - 7}, {x + 44, y - 8}, {x + 46, y - 2}}, {220, 224, 232});
      c.Polygon({{x - 2, y + 9}, {x + 6, y + 3}, {x + 4, y + 9}}, {230, 230, 220});
    }
  } else if (motif == Motif::Fire) {
    // A roaring fireball.
    c.Glow(kCx, kCy, 26, {255, 120, 20}, 0.9f);
    for (int i = 0; i < 7; ++i) {
      const float a = float(i) * 0.9f + 2.4f;
      c.Ellipse(kCx + 12 * std::cos(a), kCy + 8 * std::sin(a) - 3, 7, 5, {255, 150, 40}, 0.7f);
    }
    c.Ellipse(kCx, kCy, 11, 10, {255, 200, 80});
    c.Ellipse(kCx - 3, kCy - 3, 6, 5, {255, 246, 200});
  } else {
    Blade(c, {kCx - 15, kCy + 16}, {kCx + 22, kCy - 20});
    Blade(c, {kCx + 15, kCy + 16}, {kCx - 22, kCy - 20});
  }
  // Sparks.
  for (int i = 0; i < 10; ++i) {
    const float x = kArt.x0 + (kArt.x1 - kArt.x0) * Hash01(i, 1, seed);
    const float y = kArt.y0 + (kArt.y1 - kArt.y0) * Hash01(i, 2, seed);
    c.Ellipse(x, y, 0.9f, 0.9f, {255, 240, 170}, 0.9f);
  }
}

// The icons of what a card raises, over green fields unless a land is painted behind them.
void ProductionArt(Canvas& c, const std::vector<Icon>& icons, std::uint32_t seed, bool land) {
  if (!land) Sky(c, {40, 80, 40}, {150, 170, 90}, seed);
  const int n = int(icons.size());
  const float size = n == 1 ? 40 : (n == 2 ? 34 : 27);
  const float span = kArt.x1 - kArt.x0;
  for (int i = 0; i < n; ++i) {
    const float cx = kArt.x0 + span * (float(i) + 0.5f) / float(n);
    SDL_Color colour = pal::kGoldRes;
    if (icons[i] == Icon::Temple || icons[i] == Icon::Mana) colour = pal::kMana;
    if (icons[i] == Icon::Quarry || icons[i] == Icon::Stone) colour = pal::kStoneRes;
    c.Glow(cx, kCy, size * 0.75f, {255, 240, 170}, 0.7f);
    PaintIcon(c, icons[i], cx - size / 2, kCy - size / 2, size, size, colour);
  }
}

void TheftArt(Canvas& c, std::uint32_t seed) {
  Sky(c, {30, 14, 40}, {90, 50, 110}, seed);
  c.Glow(kCx, kCy + 4, 26, {200, 160, 255}, 0.4f);
  // A bulging sack tied at the neck, coins spilling out.
  c.Fill(
      {kCx - 16, kCy - 10, kCx + 16, kCy + 22},
      [&](float x, float y) { return paint::InEllipse(x, y, kCx, kCy + 8, 15, 13); },
      [&](float x, float y) {
        return Light(Col(pal::kWood), 0.35f - 0.04f * ((x - kCx) + (y - kCy)));
      });
  c.Polygon({{kCx - 6, kCy - 4}, {kCx + 6, kCy - 4}, {kCx + 9, kCy - 14}, {kCx - 9, kCy - 14}},
            Light(Col(pal::kWood), 0.1f));
  c.Line({kCx - 7, kCy - 4}, {kCx + 7, kCy - 4}, 2, Col(pal::kGold));
  for (int i = 0; i < 5; ++i) {
    const float x = kCx + 16 + 5 * float(i % 3), y = kCy + 18 - 4 * float(i);
    c.Ellipse(x, y + 1, 4.5f, 2, Col(pal::kGoldDark));
    c.Ellipse(x, y, 4.5f, 2, Col(pal::kGoldRes));
  }
  // A shadowy hand reaching for it.
  c.Polygon({{kArt.x0, kCy - 6},
             {kCx - 18, kCy - 2},
             {kCx - 13, kCy + 2},
             {kCx - 18, kCy + 4},
             {kArt.x0, kCy + 8}},
            {20, 10, 26}, 0.85f);
  for (int i = 0; i < 3; ++i)
    c.Line({kCx - 20, kCy - 2 + 2.5f * float(i)}, {kCx - 13, kCy - 5 + 3.5f * float(i)}, 1.8f,
           {20, 10, 26}, 0.85f);
}

void MagicArt(Canvas& c, Motif motif, std::uint32_t seed) {
  Sky(c, {14, 20, 60}, {60, 40, 110}, seed);
  for (int i = 0; i < 14; ++i)
    c.Ellipse(kArt.x0 + (kArt.x1 - kArt.x0) * Hash01(i, 3, seed),
              kArt.y0 + (kArt.y1 - kArt.y0) * Hash01(i, 4, seed), 0.7f, 0.7f, {240, 240, 255});
  if (motif == Motif::Bolt) {
    c.Glow(kCx, kCy, 28, {160, 200, 255}, 0.7f);
    const std::vector<Pt> bolt{{kCx + 4, kArt.y0 + 2}, {kCx - 8, kCy + 2}, {kCx - 1, kCy + 2},
                               {kCx - 6, kArt.y1 - 2}, {kCx + 9, kCy - 4}, {kCx + 2, kCy - 4},
                               {kCx + 10, kArt.y0 + 2}};
    c.Polygon(bolt, {255, 255, 220});
    return;
  }
  if (motif == Motif::Fire) {
    c.Glow(kCx, kCy, 28, {255, 90, 30}, 0.8f);
    for (int i = 0; i < 5; ++i) {
      const float x = kCx - 14 + 7 * float(i);
      const float h = 14 + 8 * Hash01(i, 5, seed);
      c.Polygon({{x - 5, kCy + 14}, {x, kCy + 14 - h * 1.6f}, {x + 5, kCy + 14}}, {255, 130, 30},
                0.9f);
      c.Polygon({{x - 3, kCy + 14}, {x, kCy + 14 - h}, {x + 3, kCy + 14}}, {255, 230, 120});
    }
    return;
  }
  // A rune circle around a glowing orb.
  c.Glow(kCx, kCy, 30, {140, 220, 255}, 0.7f);
  c.Fill(
      {kCx - 20, kCy - 20, kCx + 20, kCy + 20},
      [&](float x, float y) {
        const float d = std::hypot(x - kCx, y - kCy);
        return d > 17 && d < 19;
      },
      [](float, float) {
        return Rgb{200, 240, 255};
      },
      0.9f);
  for (int i = 0; i < 6; ++i) {
    const float a = float(i) * 1.0472f;
    c.Line({kCx + 17 * std::cos(a), kCy + 17 * std::sin(a)},
           {kCx + 17 * std::cos(a + 2.094f), kCy + 17 * std::sin(a + 2.094f)}, 1, {200, 240, 255},
           0.6f);
  }
  c.Fill(
      {kCx - 9, kCy - 9, kCx + 9, kCy + 9},
      [&](float x, float y) { return paint::InEllipse(x, y, kCx, kCy, 8, 8); },
      [&](float x, float y) {
        const float d = std::hypot(x - kCx + 3, y - kCy + 3) / 11;
        return Mix(Rgb{255, 255, 255}, Rgb{80, 160, 230}, std::min(1.0f, d));
      });
}

// ---- Illustrations shared across kinds ----------------------------------------------------

void SkullArt(Canvas& c, std::uint32_t seed) {
  Sky(c, {20, 30, 24}, {70, 90, 60}, seed);
  c.Glow(kCx, kCy, 30, {150, 255, 160}, 0.55f);
  const Rgb bone{232, 226, 204};
  c.Fill(
      {kCx - 15, kCy - 20, kCx + 15, kCy + 20},
      [&](float x, float y) {
        return paint::InEllipse(x, y, kCx, kCy - 5, 14, 13) ||
               paint::InRoundRect(x, y, {kCx - 8, kCy, kCx + 8, kCy + 15}, 3);
      },
      [&](float x, float y) { return Light(bone, 0.2f - 0.025f * ((x - kCx) + (y - kCy))); });
  const Rgb hollow{20, 30, 20};
  c.Ellipse(kCx - 6, kCy - 4, 4.5f, 4, hollow);
  c.Ellipse(kCx + 6, kCy - 4, 4.5f, 4, hollow);
  c.Ellipse(kCx - 6, kCy - 4, 1.5f, 1.5f, {160, 255, 150});
  c.Ellipse(kCx + 6, kCy - 4, 1.5f, 1.5f, {160, 255, 150});
  c.Polygon({{kCx, kCy + 1}, {kCx + 2.5f, kCy + 6}, {kCx - 2.5f, kCy + 6}}, hollow);
  for (int i = -2; i <= 2; ++i)
    c.Line({kCx + 3.0f * float(i), kCy + 9}, {kCx + 3.0f * float(i), kCy + 14}, 0.9f, hollow);
  // Crossed bones behind the jaw.
  for (float side : {-1.0f, 1.0f}) {
    c.Line({kCx - 22 * side, kCy + 18}, {kCx + 22 * side, kCy + 4}, 3, bone);
    c.Ellipse(kCx - 22 * side, kCy + 18, 2.6f, 2.6f, bone);
    c.Ellipse(kCx + 22 * side, kCy + 4, 2.6f, 2.6f, bone);
  }
}

// A king's crown set on the skull.
void Crown(Canvas& c) {
  const float top = 26, base = 35;
  const std::vector<Pt> crown{{kCx - 11, base}, {kCx - 12, top + 2}, {kCx - 6, top + 6},
                              {kCx, top},       {kCx + 6, top + 6},  {kCx + 12, top + 2},
                              {kCx + 11, base}};
  c.Fill(
      paint::BoundsOf(crown), [&](float x, float y) { return paint::InPolygon(x, y, crown); },
      [&](float x, float y) {
        return Light(Col(pal::kGold), 0.3f - 0.03f * (x - kCx) - 0.02f * (y - top));
      });
  c.Rect(int(kCx) - 11, int(base) - 3, 22, 3, Col(pal::kGoldDark));
  c.Ellipse(kCx, base - 1.5f, 1.6f, 1.3f, {200, 30, 40});
  for (float x : {kCx - 12, kCx, kCx + 12})
    c.Ellipse(x, x == kCx ? top : top + 2, 1.4f, 1.4f, Col(pal::kGoldLight));
}

void ClubArt(Canvas& c, std::uint32_t seed) {
  Sky(c, {110, 40, 20}, {220, 150, 70}, seed);
  c.Glow(kCx, kCy, 28, {255, 220, 140}, 0.5f);
  const Pt handle{kCx - 24, kCy + 20}, head{kCx + 16, kCy - 14};
  for (int i = 0; i <= 20; ++i) {
    const float t = float(i) / 20;
    const Pt p{handle.x + (head.x - handle.x) * t, handle.y + (head.y - handle.y) * t};
    const float r = 2.5f + 6.5f * t * t;
    c.Ellipse(p.x + 0.8f, p.y + 0.8f, r, r, Light(Col(pal::kWoodDark), -0.3f));
    c.Ellipse(p.x, p.y, r, r, Light(Col(pal::kWood), 0.25f - 0.4f * t));
  }
  for (int i = 0; i < 7; ++i) {
    const float a = float(i) * 0.9f;
    const float t = 0.65f + 0.05f * float(i % 3);
    const Pt p{handle.x + (head.x - handle.x) * t, handle.y + (head.y - handle.y) * t};
    const float r = 3 + 7 * t * t;
    c.Polygon({{p.x + r * std::cos(a - 0.25f), p.y + r * std::sin(a - 0.25f)},
               {p.x + (r + 5) * std::cos(a), p.y + (r + 5) * std::sin(a)},
               {p.x + r * std::cos(a + 0.25f), p.y + r * std::sin(a + 0.25f)}},
              {210, 214, 224});
  }
}

void WavesArt(Canvas& c, bool sand, std::uint32_t seed) {
  if (sand)
    Sky(c, {190, 150, 90}, {240, 210, 150}, seed);
  else
    Sky(c, {60, 90, 140}, {150, 180, 200}, seed);
  const Rgb deep = sand ? Rgb{150, 110, 60} : Rgb{30, 70, 140};
  const Rgb crest = sand ? Rgb{236, 210, 160} : Rgb{230, 244, 255};
  for (int band = 0; band < 4; ++band) {
    const float base = 40 + 9 * float(band);
    c.Fill(
        {kArt.x0, base - 6, kArt.x1, kArt.y1},
        [&](float x, float y) {
          return y >= base + 3.5f * std::sin(x * 0.22f + float(band) * 1.7f);
        },
        [&](float x, float y) {
          const float top = base + 3.5f * std::sin(x * 0.22f + float(band) * 1.7f);
          if (y - top < 1.5f) return crest;
          return Light(deep, 0.25f * float(band) * 0.3f - 0.03f * (y - top));
        });
  }
  if (sand) {
    // A swirl sucking the sand down.
    const float cx = (kArt.x0 + kArt.x1) / 2, cy = 60;
    for (int i = 0; i < 60; ++i) {
      const float a = float(i) * 0.35f, r = 16 - 0.25f * float(i);
      c.Ellipse(cx + r * std::cos(a), cy + 0.45f * r * std::sin(a), 1.1f, 1.1f, deep);
    }
  }
}

void QuakeArt(Canvas& c, std::uint32_t seed) {
  Sky(c, {60, 44, 70}, {220, 150, 100}, seed);
  // Two tilted slabs of ground with a glowing chasm between them.
  const std::vector<Pt> chasm{{kCx - 8, 52}, {kCx + 6, 50}, {kCx + 2, 58}, {kCx + 9, 64},
                              {kCx + 3, 74}, {kCx - 5, 74}, {kCx - 1, 64}, {kCx - 9, 58}};
  c.Fill(
      {kArt.x0, 46, kArt.x1, kArt.y1},
      [&](float x, float y) { return y >= 49 - 0.08f * (x < kCx ? x - kArt.x0 : kArt.x1 - x); },
      [&](float x, float y) {
        return Light(Mix(Col(pal::kEarth), Col(pal::kStone), 0.3f),
                     0.25f - 0.02f * (y - 52) + (Fbm(x * 0.2f, y * 0.2f, seed, 3) - 0.5f) * 0.4f);
      });
  c.Line({kArt.x0, 49}, {kCx - 6, 46}, 2.4f, Col(pal::kGrass));
  c.Line({kCx + 6, 45}, {kArt.x1, 49}, 2.4f, Col(pal::kGrass));
  c.Glow(kCx, 62, 16, {255, 120, 30}, 0.8f);
  c.Fill(
      paint::BoundsOf(chasm), [&](float x, float y) { return paint::InPolygon(x, y, chasm); },
      [&](float, float y) {
        return Mix({255, 200, 80}, {120, 20, 10}, (y - 50) / 24);
      });
  // A tower toppling on the left slab, a wall cracking on the right, rocks thrown up.
  c.Polygon({{kCx - 34, 50}, {kCx - 24, 49}, {kCx - 10, 32}, {kCx - 19, 28}},
            Col(pal::kStoneLight));
  c.Polygon({{kCx - 24, 49}, {kCx - 10, 32}, {kCx - 14, 30}, {kCx - 28, 49}}, Col(pal::kStone));
  c.Polygon({{kCx - 19, 28}, {kCx - 10, 32}, {kCx - 22, 20}}, Col(pal::kRoofRed));
  c.Rect(int(kCx) + 14, 36, 24, 11, Col(pal::kStoneLight));
  for (int i = 0; i < 3; ++i) c.Rect(int(kCx) + 14 + 9 * i, 32, 5, 4, Col(pal::kStoneLight));
  c.Line({kCx + 24, 36}, {kCx + 28, 42}, 0.9f, Col(pal::kStoneDark));
  c.Line({kCx + 28, 42}, {kCx + 25, 47}, 0.9f, Col(pal::kStoneDark));
  for (int i = 0; i < 7; ++i)
    c.Ellipse(kCx - 10 + 20 * Hash01(i, 6, seed), 30 + 14 * Hash01(i, 7, seed), 2.2f, 1.8f,
              Col(pal::kStoneHighlight));
}

void PoisonArt(Canvas& c, std::uint32_t seed) {
  Sky(c, {20, 30, 14}, {80, 100, 40}, seed);
  for (int i = 0; i < 9; ++i)
    c.Glow(kArt.x0 + 10 + 68 * Hash01(i, 8, seed), 32 + 36 * Hash01(i, 9, seed), 16, {170, 230, 60},
           0.6f);
  SkullArt(c, seed);
  c.Wash(
      kArt,
      [](float, float) {
        return Rgb{150, 220, 50};
      },
      [&](float x, float y) { return 0.35f * Fbm(x * 0.08f, y * 0.08f, seed + 1, 3); });
}

// Paints the illustration on a canvas of its own and copies only its window, so no scene can
// spill onto the frame, the name or the costs.
void IllustrateInto(Canvas& c, int id);

void Illustrate(Canvas& c, int id) {
  Canvas art(c.width(), c.height(), Col(pal::kShadow));
  IllustrateInto(art, id);
  for (int y = int(kArt.y0); y < int(kArt.y1); ++y)
    for (int x = int(kArt.x0); x < int(kArt.x1); ++x) c.Set(x, y, art.At(x, y));
  c.Bevel(int(kArt.x0), int(kArt.y0), int(kArt.x1 - kArt.x0), int(kArt.y1 - kArt.y0), 1, -0.45f);
}

// The motifs that speak louder than a card's kind and replace its picture: false for any other.
bool PaintLoudMotif(Canvas& c, Motif motif, std::uint32_t seed) {
  switch (motif) {
    case Motif::Fireball:
      AttackArt(c, Motif::Fire, seed);
      return true;
    case Motif::CrownedSkull:
      SkullArt(c, seed);
      Crown(c);
      return true;
    case Motif::Skull:
      SkullArt(c, seed);
      return true;
    case Motif::Club:
      ClubArt(c, seed);
      return true;
    case Motif::Waves:
      WavesArt(c, false, seed);
      return true;
    case Motif::Sand:
      WavesArt(c, true, seed);
      return true;
    case Motif::Quake:
      QuakeArt(c, seed);
      return true;
    case Motif::Poison:
      PoisonArt(c, seed);
      return true;
    default:
      return false;
  }
}

// The picture of the card's kind, in its motif.
void PaintKindArt(Canvas& c, const CardArt& art, std::uint32_t seed) {
  switch (art.kind) {
    case CardKind::Attack:
      return AttackArt(c, art.motif, seed);
    case CardKind::Wall:
      return place::Paint(c, place::Place::Wall, seed);
    case CardKind::Castle:
      return place::Paint(c, place::Place::Castle, seed);
    case CardKind::Production:
      return ProductionArt(c, art.icons, seed, false);
    case CardKind::Theft:
      return TheftArt(c, seed);
    case CardKind::Magic:
      return MagicArt(c, art.motif, seed);
  }
}

void IllustrateInto(Canvas& c, int id) {
  const CardArt& art = kCards[id];
  const std::uint32_t seed = 1000 + std::uint32_t(id);
  for (const CardPlace& own : kPlaces)
    if (own.id == id) {
      place::Paint(c, own.place, seed);
      if (art.kind == CardKind::Production) ProductionArt(c, art.icons, seed, true);
      return;
    }
  for (const CardScene& own : kScenes)
    if (own.id == id) {
      scene::Paint(c, own.scene, seed);
      return;
    }
  if (!PaintLoudMotif(c, art.motif, seed)) PaintKindArt(c, art, seed);
}

// ---- Lettering ----------------------------------------------------------------------------

void PaintName(Canvas& c, std::string_view name, Rgb plate) {
  c.Fill(
      {4, 4, kW - 4, 24}, [](float, float) { return true; },
      [&](float x, float y) {
        const float n = Fbm(x * 0.1f, y * 0.1f, 91, 3) - 0.5f;
        return Light(Mix(Col(pal::kParchmentLight), plate, 0.12f),
                     n * 0.2f + 0.1f - 0.15f * (y - 4) / 20);
      });
  c.Bevel(4, 4, int(kW) - 8, 20, 1, 0.4f);
  TextStyle style;
  style.font = pal::kFontTitle;
  style.colour = pal::kInk;
  style.size = 11;
  const int room = int(kW) - 14;
  const std::string text(name);
  style.size = FitSize(text, style, room, 9);
  if (TextWidth(text, style) <= room) {
    Letter(c, text, style, int(kW) / 2, 14 - LineHeight(style) / 2, Align::Centre);
    return;
  }
  // Two lines, smaller.
  style.size = 9;
  const std::vector<std::string> lines = WrapText(text, style, room);
  int y = 14 - LineHeight(style) * int(lines.size()) / 2 + 1;
  for (const std::string& line : lines) {
    Letter(c, line, style, int(kW) / 2, y, Align::Centre);
    y += LineHeight(style) - 2;
  }
}

void PaintCosts(Canvas& c, const CatalogueRow& row) {
  struct Cost {
    int amount;
    Icon icon;
    SDL_Color colour;
  };
  const Cost costs[] = {{row.StoneCost, Icon::Stone, pal::kStoneRes},
                        {row.ManaCost, Icon::Mana, pal::kMana},
                        {row.GoldCost, Icon::Gold, pal::kGoldRes}};
  TextStyle style;
  style.font = pal::kFontBodyBold;
  style.size = 11;
  style.outline = 1;
  int x = 6;
  bool any = false;
  for (const Cost& cost : costs) {
    if (cost.amount <= 0) continue;
    any = true;
    PaintIcon(c, cost.icon, float(x), 76, 12, 12, cost.colour);
    style.colour = cost.colour;
    x += 13 + Letter(c, std::to_string(cost.amount), style, x + 13, 74) + 3;
  }
  if (!any) {
    style.colour = pal::kParchmentLight;
    Letter(c, "Free", style, 6, 74);
  }
}

void PaintEffect(Canvas& c, std::string_view text) {
  const Box box{4, 89, kW - 4, 125};
  c.Fill(
      box, [](float, float) { return true; },
      [&](float x, float y) {
        const float n = Fbm(x * 0.08f, y * 0.08f, 93, 4) - 0.5f;
        return Light(Col(pal::kParchment), n * 0.25f + 0.08f);
      });
  c.Bevel(4, 89, int(kW) - 8, 36, 1, -0.35f);
  TextStyle style;
  style.font = pal::kFontSmall;
  style.colour = pal::kInk;
  const int room = int(kW) - 12;
  const std::string words(text);
  std::vector<std::string> lines;
  for (style.size = 11; style.size >= 9; --style.size) {
    lines = WrapText(words, style, room);
    if (int(lines.size()) * (LineHeight(style) - 1) <= 34) break;
  }
  // Three lines sit closer so their descenders clear the plate's lower edge.
  const int n = int(lines.size());
  const int line_height = LineHeight(style) - (n >= 3 ? 2 : 1);
  int y = 90 + (34 - line_height * n) / 2 - (n >= 3 ? 1 : 0);
  for (const std::string& line : lines) {
    Letter(c, line, style, int(kW) / 2, y, Align::Centre);
    y += line_height;
  }
}

ArtItem CardFace(int id) {
  const CatalogueRow& row = Catalogue[id];
  const CardArt& art = kCards[id];
  const Rgb tint = KindColour(art.kind);
  Canvas c(kCardWidth, kCardHeight, Col(pal::kShadow));
  // Frame: dark wood tinted by the card's kind, gold rim, lit from the top left.
  c.Wash(
      {0, 0, kW, float(kCardHeight)},
      [&](float x, float y) {
        const float grain = Fbm(x * 0.05f, y * 0.4f, 95 + std::uint32_t(id), 3) - 0.5f;
        return Light(Mix(Col(pal::kWoodDark), tint, 0.45f), grain * 0.4f - 0.1f);
      },
      [](float, float) { return 1.0f; });
  c.Rect(0, 0, kCardWidth, 1, Col(pal::kGoldLight));
  c.Rect(0, 0, 1, kCardHeight, Col(pal::kGoldLight));
  c.Rect(0, kCardHeight - 1, kCardWidth, 1, Col(pal::kGoldDark));
  c.Rect(kCardWidth - 1, 0, 1, kCardHeight, Col(pal::kGoldDark));
  c.Bevel(1, 1, kCardWidth - 2, kCardHeight - 2, 2, 0.3f);
  Illustrate(c, id);
  PaintName(c, row.CardName, tint);
  PaintCosts(c, row);
  PaintEffect(c, art.text);
  return ItemFromCanvas(std::string(row.CardName), c, false);
}

}  // namespace

std::string_view CardEffectText(int id) {
  return id >= 0 && id < CatalogueSize ? kCards[id].text : "";
}
CardKind CardKindOf(int id) {
  return id >= 0 && id < CatalogueSize ? kCards[id].kind : CardKind::Magic;
}

ArtList DrawCardFaces() {
  ArtList faces;
  for (int id = 0; id < CatalogueSize; ++id) faces.push_back(CardFace(id));
  return faces;
}

}  // namespace vlm::art
