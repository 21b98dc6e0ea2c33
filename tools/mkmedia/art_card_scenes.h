// The illustrations in the window of a card face: the sky every scene starts from, and the
// creatures, weapons and spells that give the cards of one kind their own pictures.
#pragma once

#include <cstdint>

#include "media/paint_canvas.h"

namespace vlm::art::scene {

// The illustration's window on the 96 x 128 face, and its centre.
inline constexpr paint::Box kArt{4, 25, 92, 74};
inline constexpr float kCx = (kArt.x0 + kArt.x1) / 2;
inline constexpr float kCy = (kArt.y0 + kArt.y1) / 2;

// A clouded gradient over the whole window.
void Sky(paint::Canvas& c, paint::Rgb top, paint::Rgb bottom, std::uint32_t seed);

// Scenes of their own; each paints the whole window.
enum class Scene {
  Griffon,
  Gargoyle,
  Wolf,
  Fangs,
  Fiend,
  PitFiend,
  Imp,
  StoneFist,
  Bats,
  Unicorn,
  Labrys,
  Ballista,
  Wraith,
  Ghosts,
  RisingDead,
  Goblin,
  Ogre,
  Boulder,
  Shield,
  Amazon,
  Helm,
  Bow,
  Dragon,
  DemonHand,
  ShockingHand,
  Vortex,
  MistyWoods,
  Crystals,
  Rubble,
  Mob,
  Caravan,
  Treasure,
};
void Paint(paint::Canvas& c, Scene scene, std::uint32_t seed);

}  // namespace vlm::art::scene
