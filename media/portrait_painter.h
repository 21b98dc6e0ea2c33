// Paints a head-and-shoulders character portrait from a short description: the built-in
// portraits of the game and the extra ones of the media builder all come from here, so every
// character shares one style (lit from the top left, on a painted background).
#pragma once

#include <SDL.h>

#include <cstdint>

#include "media/paint_canvas.h"

namespace vlm::paint {

enum class Hair { Bald, Short, Long, Wild };
enum class Beard { None, Stubble, Short, Long, Bushy };
enum class Headgear {
  None,
  Mitre,      // tall two-pointed cap with a cross
  DwarfHelm,  // rounded steel helm with a nose guard and horns
  WizardHat,  // tall pointed hat with a wide brim
  Antlers,    // antlers with a wreath of leaves
  Hood,       // cloth hood, face in its shadow
  VisorHelm,  // closed great helm with a visor slit and a plume
  Circlet,    // thin metal band with a jewel
  Headband,   // cloth band across the brow
  OpenHelm,   // winged helm with an open face
  Cowl,       // deep hood, the face pale and shadowed
};
enum class Garment { Robe, Mail, Plate, Leather, Fur };
enum class Emblem { None, HolySymbol, Beads, Bow, Leaf, Orb, Skull, Dagger, Cross };
enum class Backdrop { Glow, Stars, Forest, Cave, Arch, Banner, Embers };

struct PortraitLook {
  Rgb skin{222, 176, 140};
  Rgb hair{90, 60, 36};
  Hair hair_style = Hair::Short;
  Beard beard = Beard::None;
  Rgb beard_colour{90, 60, 36};
  Headgear headgear = Headgear::None;
  Rgb gear{200, 200, 210};      // main colour of the headgear
  Rgb gear_trim{212, 164, 54};  // its trim
  Garment garment = Garment::Robe;
  Rgb cloth{120, 40, 40};
  Rgb cloth_trim{212, 164, 54};
  Emblem emblem = Emblem::None;
  Rgb emblem_colour{230, 190, 70};
  Backdrop backdrop = Backdrop::Glow;
  Rgb back_top{40, 30, 50};
  Rgb back_bottom{15, 10, 20};
  Rgb back_glow{120, 90, 60};
  Rgb eyes{70, 90, 120};
  bool pointed_ears = false;
  bool feminine = false;  // softer jaw, fuller lips, no brow ridge
  std::uint32_t seed = 1;
};

// A new opaque 32-bit surface (SDL_PIXELFORMAT_RGB888): 50 x 50, or 100 x 150 when `big`.
// Returns nullptr when SDL cannot allocate it.
SDL_Surface* PaintPortrait(const PortraitLook& look, bool big);

}  // namespace vlm::paint
