// Walls, castles and lands in the window of a card face: the builders' cards and the mountains
// behind the mines each show a place of their own.
#pragma once

#include <cstdint>

#include "media/paint_canvas.h"

namespace vlm::art::place {

enum class Place {
  Wall,         // a crenellated wall growing
  DwarvenWall,  // a granite wall with runes before the mountains
  Moat,         // the wall behind water
  Blueprint,    // a wall drawn on a plan
  Dungeon,      // a wall with a barred gate
  Castle,       // three towers
  PowerStone,   // a glowing stone before the castle
  TallTower,    // one tower on a hill
  Scaffold,     // the castle in scaffolding
  MagicArch,    // an arch filled with magic
  GrandArch,    // a great arch opening on the sunrise
  Pillars,      // crowned pillars
  RedPeaks,     // red mountains
  IcePeaks,     // snowy mountains
  Volcano,      // a fire mountain
};
// Paints the whole window.
void Paint(paint::Canvas& c, Place place, std::uint32_t seed);

}  // namespace vlm::art::place
