// Plain stand-ins for pictures whose painter has not landed yet, so the builder always writes
// complete collections. Each function is compiled only while its painter's file is missing.
#include <string>

#include "shell/media/builtin_portraits.h"
#include "tools/mkmedia/paint.h"
#include "tools/mkmedia/palette.h"
#include "tools/mkmedia/partner_art.h"
#include "tools/mkmedia/text.h"

namespace vlm::art {
namespace {

[[maybe_unused]] ArtItem Plain(const std::string& name, int w, int h, SDL_Color c,
                               bool transparent = false) {
  ArtItem item;
  item.name = name;
  item.picture = NewCanvas(w, h, c);
  Outline(item.picture.get(), {0, 0, w, h}, 1, palette::kOutline);
  item.transparent = transparent;
  return item;
}

}  // namespace

#ifndef VELMORA_HAVE_ART_CARDS
ArtList DrawCardFaces() {
  ArtList cards;
  for (int i = 0; i < 66; ++i) {
    ArtItem card = Plain("card" + std::to_string(i), 96, 128, palette::kParchment);
    DrawText(card.picture.get(), std::to_string(i), {palette::kFontHeading, 20, palette::kInk}, 48,
             50, Align::Centre);
    cards.push_back(std::move(card));
  }
  return cards;
}
#endif

#ifndef VELMORA_HAVE_ART_BOARD
ArtList DrawBoardPieces() {
  namespace p = palette;
  ArtList pieces;
  pieces.push_back(Plain("castle", 100, 520, p::kStone, true));
  pieces.push_back(Plain("wall", 24, 420, p::kStoneLight, true));
  pieces.push_back(Plain("ground", 500, 120, p::kGrass, true));
  pieces.push_back(Plain("blue_top", 72, 100, p::kRoofBlue, true));
  pieces.push_back(Plain("red_top", 72, 100, p::kRoofRed, true));
  pieces.push_back(Plain("yellow_top", 72, 100, p::kRoofYellow, true));
  pieces.push_back(Plain("shade", 96, 128, p::kShadow, true));
  pieces.push_back(Plain("green_top", 72, 100, p::kRoofGreen, true));
  pieces.push_back(Plain("player_frame", 150, 160, p::kParchment));
  pieces.push_back(Plain("end_turn", 64, 64, p::kGold, true));
  pieces.push_back(Plain("okvir", 100, 132, p::kGoldLight, true));
  pieces.push_back(Plain("blank_card", 96, 128, p::kWood));
  pieces.push_back(Plain("castle_blue", 40, 70, p::kRoofBlue, true));
  pieces.push_back(Plain("castle_red", 40, 70, p::kRoofRed, true));
  pieces.push_back(Plain("dragon", 184, 180, p::kParchmentLight));
  return pieces;
}
#endif

#ifndef VELMORA_HAVE_ART_PORTRAITS
ArtList DrawPortraitItems(bool big) {
  ArtList portraits;
  for (int i = 0; i < 12; ++i) {
    ArtItem item;
    if (i < kBuiltinPortraitCount) {
      item.name = kBuiltinPortraitNames[i];
      item.picture.reset(DrawBuiltinPortrait(i, big));
    } else {
      item = Plain("extra" + std::to_string(i), big ? 100 : 50, big ? 150 : 50,
                   Scale(palette::kDusk, 1 + i * 0.1f));
    }
    portraits.push_back(std::move(item));
  }
  return portraits;
}
#endif

}  // namespace vlm::art
