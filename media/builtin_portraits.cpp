#include "media/builtin_portraits.h"

#include "media/portrait_painter.h"

namespace vlm {

const char* const kBuiltinPortraitNames[kBuiltinPortraitCount] = {
    "cleric", "dwarf", "wizard", "druid", "monk", "ranger", "knight", "ranger2"};

namespace {

using paint::Backdrop;
using paint::Beard;
using paint::Emblem;
using paint::Garment;
using paint::Hair;
using paint::Headgear;
using paint::PortraitLook;

PortraitLook Cleric() {
  PortraitLook l;
  l.skin = {230, 190, 160};
  l.hair = {150, 140, 130};
  l.hair_style = Hair::Short;
  l.headgear = Headgear::Mitre;
  l.gear = {236, 230, 214};
  l.gear_trim = {212, 164, 54};
  l.garment = Garment::Robe;
  l.cloth = {228, 222, 206};
  l.cloth_trim = {212, 164, 54};
  l.emblem = Emblem::HolySymbol;
  l.emblem_colour = {236, 186, 60};
  l.backdrop = Backdrop::Arch;
  l.back_top = {60, 44, 40};
  l.back_bottom = {26, 18, 18};
  l.back_glow = {220, 170, 90};
  l.eyes = {70, 100, 140};
  l.seed = 11;
  return l;
}

PortraitLook Dwarf() {
  PortraitLook l;
  l.skin = {214, 160, 126};
  l.hair = {168, 72, 30};
  l.hair_style = Hair::Short;
  l.beard = Beard::Bushy;
  l.beard_colour = {178, 80, 34};
  l.headgear = Headgear::DwarfHelm;
  l.gear = {150, 150, 158};
  l.gear_trim = {176, 128, 50};
  l.garment = Garment::Mail;
  l.cloth = {110, 40, 30};
  l.cloth_trim = {196, 150, 60};
  l.backdrop = Backdrop::Cave;
  l.back_top = {70, 52, 40};
  l.back_bottom = {24, 16, 12};
  l.back_glow = {160, 100, 50};
  l.eyes = {60, 80, 60};
  l.seed = 22;
  return l;
}

PortraitLook Wizard() {
  PortraitLook l;
  l.skin = {226, 188, 160};
  l.hair = {220, 220, 226};
  l.hair_style = Hair::Long;
  l.beard = Beard::Long;
  l.beard_colour = {232, 232, 236};
  l.headgear = Headgear::WizardHat;
  l.gear = {46, 62, 150};
  l.gear_trim = {212, 164, 54};
  l.garment = Garment::Robe;
  l.cloth = {52, 70, 160};
  l.cloth_trim = {220, 180, 70};
  l.backdrop = Backdrop::Stars;
  l.back_top = {30, 20, 60};
  l.back_bottom = {10, 8, 26};
  l.back_glow = {90, 80, 170};
  l.eyes = {80, 120, 170};
  l.seed = 33;
  return l;
}

PortraitLook Druid() {
  PortraitLook l;
  l.skin = {206, 160, 120};
  l.hair = {96, 64, 36};
  l.hair_style = Hair::Long;
  l.beard = Beard::Short;
  l.beard_colour = {104, 70, 40};
  l.headgear = Headgear::Antlers;
  l.gear = {200, 178, 140};
  l.gear_trim = {70, 130, 50};
  l.garment = Garment::Robe;
  l.cloth = {60, 100, 50};
  l.cloth_trim = {150, 110, 60};
  l.emblem = Emblem::Leaf;
  l.emblem_colour = {110, 170, 60};
  l.backdrop = Backdrop::Forest;
  l.back_top = {34, 56, 30};
  l.back_bottom = {12, 22, 12};
  l.back_glow = {130, 170, 80};
  l.eyes = {80, 120, 60};
  l.seed = 44;
  return l;
}

PortraitLook Monk() {
  PortraitLook l;
  l.skin = {214, 166, 124};
  l.hair_style = Hair::Bald;
  l.hair = {60, 40, 30};
  l.garment = Garment::Robe;
  l.cloth = {200, 104, 36};
  l.cloth_trim = {150, 70, 24};
  l.emblem = Emblem::Beads;
  l.emblem_colour = {92, 52, 30};
  l.backdrop = Backdrop::Glow;
  l.back_top = {100, 70, 40};
  l.back_bottom = {40, 24, 14};
  l.back_glow = {240, 190, 110};
  l.eyes = {70, 50, 30};
  l.seed = 55;
  return l;
}

PortraitLook Ranger() {
  PortraitLook l;
  l.skin = {212, 168, 130};
  l.hair = {80, 54, 30};
  l.hair_style = Hair::Short;
  l.beard = Beard::Stubble;
  l.beard_colour = {70, 48, 28};
  l.headgear = Headgear::Hood;
  l.gear = {50, 96, 46};
  l.garment = Garment::Leather;
  l.cloth = {104, 70, 40};
  l.cloth_trim = {70, 44, 24};
  l.emblem = Emblem::Bow;
  l.backdrop = Backdrop::Forest;
  l.back_top = {40, 60, 40};
  l.back_bottom = {14, 22, 14};
  l.back_glow = {150, 170, 100};
  l.eyes = {70, 110, 70};
  l.seed = 66;
  return l;
}

PortraitLook Knight() {
  PortraitLook l;
  l.headgear = Headgear::VisorHelm;
  l.gear = {170, 176, 188};
  l.gear_trim = {200, 30, 30};
  l.garment = Garment::Plate;
  l.cloth = {150, 30, 30};
  l.cloth_trim = {212, 164, 54};
  l.backdrop = Backdrop::Banner;
  l.back_top = {40, 36, 50};
  l.back_bottom = {16, 14, 22};
  l.back_glow = {150, 36, 36};
  l.seed = 77;
  return l;
}

PortraitLook SecondRanger() {
  PortraitLook l;
  l.feminine = true;
  l.skin = {232, 190, 160};
  l.hair = {170, 90, 40};
  l.hair_style = Hair::Long;
  l.headgear = Headgear::Hood;
  l.gear = {120, 84, 52};
  l.garment = Garment::Leather;
  l.cloth = {70, 84, 70};
  l.cloth_trim = {110, 70, 40};
  l.emblem = Emblem::Bow;
  l.backdrop = Backdrop::Glow;
  l.back_top = {150, 80, 40};
  l.back_bottom = {40, 26, 26};
  l.back_glow = {250, 170, 80};
  l.eyes = {60, 110, 90};
  l.seed = 88;
  return l;
}

PortraitLook LookOf(int index) {
  switch (index) {
    case 0:
      return Cleric();
    case 1:
      return Dwarf();
    case 2:
      return Wizard();
    case 3:
      return Druid();
    case 4:
      return Monk();
    case 5:
      return Ranger();
    case 6:
      return Knight();
    default:
      return SecondRanger();
  }
}

}  // namespace

SDL_Surface* DrawBuiltinPortrait(int index, bool big) {
  if (index < 0 || index >= kBuiltinPortraitCount) return nullptr;
  return paint::PaintPortrait(LookOf(index), big);
}

}  // namespace vlm
