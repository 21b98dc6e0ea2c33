#include "tools/mkmedia/art_portraits.h"

#include <stdexcept>
#include <string>

#include "media/builtin_portraits.h"
#include "media/portrait_painter.h"

namespace vlm::art {

namespace {

using paint::Backdrop;
using paint::Beard;
using paint::Emblem;
using paint::Garment;
using paint::Hair;
using paint::Headgear;
using paint::PortraitLook;

struct ExtraCharacter {
  const char* name;
  PortraitLook look;
};

PortraitLook Paladin() {
  PortraitLook l;
  l.skin = {232, 194, 164};
  l.hair = {220, 180, 90};
  l.hair_style = Hair::Short;
  l.beard = Beard::Short;
  l.beard_colour = {214, 172, 86};
  l.headgear = Headgear::OpenHelm;
  l.gear = {220, 196, 120};
  l.gear_trim = {160, 110, 30};
  l.garment = Garment::Mail;
  l.cloth = {236, 232, 220};
  l.cloth_trim = {212, 164, 54};
  l.emblem = Emblem::Cross;
  l.emblem_colour = {180, 30, 30};
  l.backdrop = Backdrop::Arch;
  l.back_top = {40, 50, 80};
  l.back_bottom = {14, 16, 30};
  l.back_glow = {200, 210, 250};
  l.eyes = {70, 110, 170};
  l.seed = 101;
  return l;
}

PortraitLook Sorceress() {
  PortraitLook l;
  l.feminine = true;
  l.skin = {236, 200, 176};
  l.hair = {36, 24, 30};
  l.hair_style = Hair::Long;
  l.headgear = Headgear::Circlet;
  l.gear = {200, 90, 255};
  l.gear_trim = {220, 190, 90};
  l.garment = Garment::Robe;
  l.cloth = {96, 36, 120};
  l.cloth_trim = {212, 164, 54};
  l.emblem = Emblem::Orb;
  l.emblem_colour = {190, 110, 255};
  l.backdrop = Backdrop::Stars;
  l.back_top = {50, 20, 60};
  l.back_bottom = {16, 6, 22};
  l.back_glow = {150, 70, 190};
  l.eyes = {120, 60, 160};
  l.seed = 102;
  return l;
}

PortraitLook Barbarian() {
  PortraitLook l;
  l.skin = {206, 150, 110};
  l.hair = {40, 28, 20};
  l.hair_style = Hair::Wild;
  l.beard = Beard::Short;
  l.beard_colour = {44, 30, 22};
  l.headgear = Headgear::Headband;
  l.gear = {170, 40, 30};
  l.garment = Garment::Fur;
  l.cloth = {200, 146, 108};
  l.cloth_trim = {150, 120, 90};
  l.backdrop = Backdrop::Embers;
  l.back_top = {70, 24, 14};
  l.back_bottom = {24, 8, 6};
  l.back_glow = {220, 100, 40};
  l.eyes = {60, 70, 60};
  l.seed = 103;
  return l;
}

PortraitLook Rogue() {
  PortraitLook l;
  l.skin = {220, 178, 146};
  l.hair = {30, 26, 24};
  l.beard = Beard::Stubble;
  l.beard_colour = {30, 26, 24};
  l.headgear = Headgear::Hood;
  l.gear = {44, 44, 52};
  l.garment = Garment::Leather;
  l.cloth = {60, 54, 56};
  l.cloth_trim = {40, 30, 26};
  l.emblem = Emblem::Dagger;
  l.emblem_colour = {180, 140, 60};
  l.backdrop = Backdrop::Cave;
  l.back_top = {40, 40, 56};
  l.back_bottom = {12, 12, 18};
  l.back_glow = {100, 110, 150};
  l.eyes = {150, 120, 60};
  l.seed = 104;
  return l;
}

PortraitLook Necromancer() {
  PortraitLook l;
  l.skin = {190, 196, 180};
  l.hair = {30, 30, 30};
  l.headgear = Headgear::Cowl;
  l.gear = {30, 28, 34};
  l.garment = Garment::Robe;
  l.cloth = {36, 32, 40};
  l.cloth_trim = {90, 150, 90};
  l.emblem = Emblem::Skull;
  l.emblem_colour = {110, 255, 140};
  l.backdrop = Backdrop::Glow;
  l.back_top = {20, 40, 28};
  l.back_bottom = {6, 12, 8};
  l.back_glow = {70, 200, 100};
  l.eyes = {120, 255, 150};
  l.seed = 105;
  return l;
}

PortraitLook Elf() {
  PortraitLook l;
  l.feminine = true;
  l.pointed_ears = true;
  l.skin = {240, 212, 186};
  l.hair = {236, 214, 150};
  l.hair_style = Hair::Long;
  l.headgear = Headgear::Circlet;
  l.gear = {120, 230, 160};
  l.gear_trim = {230, 230, 236};
  l.garment = Garment::Robe;
  l.cloth = {60, 120, 90};
  l.cloth_trim = {220, 220, 230};
  l.emblem = Emblem::Leaf;
  l.emblem_colour = {200, 220, 110};
  l.backdrop = Backdrop::Forest;
  l.back_top = {40, 70, 60};
  l.back_bottom = {10, 24, 20};
  l.back_glow = {170, 220, 170};
  l.eyes = {60, 140, 120};
  l.seed = 106;
  return l;
}

const ExtraCharacter kExtras[] = {
    {"paladin", Paladin()}, {"sorceress", Sorceress()},     {"barbarian", Barbarian()},
    {"rogue", Rogue()},     {"necromancer", Necromancer()}, {"elf", Elf()},
};

ArtItem Item(std::string name, SDL_Surface* picture) {
  if (!picture) throw std::runtime_error("Cannot paint portrait " + name);
  return MakeItem(std::move(name), SurfacePtr(picture), false);
}

}  // namespace

ArtList DrawPortraitItems(bool big) {
  ArtList items;
  for (int i = 0; i < kBuiltinPortraitCount; ++i)
    items.push_back(Item(kBuiltinPortraitNames[i], DrawBuiltinPortrait(i, big)));
  for (const ExtraCharacter& extra : kExtras)
    items.push_back(Item(extra.name, paint::PaintPortrait(extra.look, big)));
  return items;
}

}  // namespace vlm::art
