// The painters behind the card scenes and the small helpers they share: lit shapes, mirrored
// outlines, ground, stars and glowing eyes. Only the scene files include it.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/mkmedia/art_canvas.h"
#include "tools/mkmedia/art_card_scenes.h"

namespace vlm::art::scene {

// The scene files' shorthands.
namespace pal = palette;
using paint::Box;
using paint::Canvas;
using paint::Fbm;
using paint::Hash01;
using paint::Light;
using paint::Mix;
using paint::Pt;
using paint::Rgb;

// A polygon lit from the top left: brighter towards its upper left corner.
void Lit(paint::Canvas& c, const std::vector<paint::Pt>& poly, paint::Rgb base,
         float strength = 0.5f);
void LitEllipse(paint::Canvas& c, float cx, float cy, float rx, float ry, paint::Rgb base);
// The polygon reflected about the vertical line x = axis.
std::vector<paint::Pt> Mirror(const std::vector<paint::Pt>& poly, float axis);
// The polygon scaled by s about the origin, then moved by (dx, dy).
std::vector<paint::Pt> Place(const std::vector<paint::Pt>& unit, float dx, float dy, float s = 1);
// Rolling ground from `top` down to the window's foot.
void Ground(paint::Canvas& c, float top, paint::Rgb colour, std::uint32_t seed);
void Stars(paint::Canvas& c, int n, std::uint32_t seed, float bottom = kArt.y1);
// Two glowing eyes `gap` either side of cx.
void Eyes(paint::Canvas& c, float cx, float y, float gap, float r, paint::Rgb colour);

// Creatures (art_card_creatures.cpp).
void Winged(paint::Canvas& c, bool stone, std::uint32_t seed);
void Bats(paint::Canvas& c, std::uint32_t seed);
void Dragon(paint::Canvas& c, std::uint32_t seed);
void Wolf(paint::Canvas& c, std::uint32_t seed);
void Fangs(paint::Canvas& c, std::uint32_t seed);
void Fiend(paint::Canvas& c, bool fiery, std::uint32_t seed);
void Imp(paint::Canvas& c, std::uint32_t seed);
void Goblin(paint::Canvas& c, std::uint32_t seed);
void Ogre(paint::Canvas& c, std::uint32_t seed);
void Unicorn(paint::Canvas& c, std::uint32_t seed);
void Ghosts(paint::Canvas& c, bool many, std::uint32_t seed);
void RisingDead(paint::Canvas& c, std::uint32_t seed);

// Stone, steel and wood: weapons, wagons and crowds (art_card_arms.cpp).
void StoneFist(paint::Canvas& c, std::uint32_t seed);
void Boulder(paint::Canvas& c, std::uint32_t seed);
void Labrys(paint::Canvas& c, std::uint32_t seed);
void Ballista(paint::Canvas& c, std::uint32_t seed);
void Shield(paint::Canvas& c, std::uint32_t seed);
void Amazon(paint::Canvas& c, std::uint32_t seed);
void Helm(paint::Canvas& c, std::uint32_t seed);
void Bow(paint::Canvas& c, std::uint32_t seed);
void Rubble(paint::Canvas& c, std::uint32_t seed);
void Caravan(paint::Canvas& c, std::uint32_t seed);
void Treasure(paint::Canvas& c, std::uint32_t seed);
void Mob(paint::Canvas& c, std::uint32_t seed);

// Spells and enchanted places (art_card_magic.cpp).
void Hand(paint::Canvas& c, bool demon, std::uint32_t seed);
void Vortex(paint::Canvas& c, std::uint32_t seed);
void MistyWoods(paint::Canvas& c, std::uint32_t seed);
void Crystals(paint::Canvas& c, std::uint32_t seed);

}  // namespace vlm::art::scene
