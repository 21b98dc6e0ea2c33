// The one art direction every picture of the game shares: a dark fantasy palette of warm stone,
// parchment and gold, lit from the top left, lettered in the DejaVu fonts with dark outlines.
// Card faces, board pieces, portraits, menus and dialogs all take their colours from here.
#pragma once

#include <SDL.h>

namespace vlm::art::palette {

// Night sky and the shadows everything sits in.
inline constexpr SDL_Color kNight{18, 16, 28, 255};
inline constexpr SDL_Color kDusk{46, 36, 58, 255};
inline constexpr SDL_Color kShadow{10, 8, 12, 255};

// Warm stone, from the shaded side to the lit edge (light comes from the top left).
inline constexpr SDL_Color kStoneDark{62, 52, 44, 255};
inline constexpr SDL_Color kStone{112, 96, 80, 255};
inline constexpr SDL_Color kStoneLight{160, 142, 118, 255};
inline constexpr SDL_Color kStoneHighlight{204, 188, 160, 255};

// Parchment for panels, card bodies and dialog backgrounds.
inline constexpr SDL_Color kParchmentDark{170, 146, 104, 255};
inline constexpr SDL_Color kParchment{222, 202, 160, 255};
inline constexpr SDL_Color kParchmentLight{242, 230, 200, 255};
inline constexpr SDL_Color kInk{44, 30, 20, 255};  // text on parchment

// Gold trim, frames and headings.
inline constexpr SDL_Color kGoldDark{132, 92, 24, 255};
inline constexpr SDL_Color kGold{212, 164, 54, 255};
inline constexpr SDL_Color kGoldLight{250, 220, 120, 255};

// Wood (doors, button backs) and earth (ground pieces).
inline constexpr SDL_Color kWoodDark{64, 38, 22, 255};
inline constexpr SDL_Color kWood{110, 70, 38, 255};
inline constexpr SDL_Color kEarth{70, 58, 36, 255};
inline constexpr SDL_Color kGrass{62, 88, 44, 255};

// The three resources; the board's counters and the card costs use the same colours.
inline constexpr SDL_Color kMana{86, 140, 240, 255};
inline constexpr SDL_Color kStoneRes{236, 110, 64, 255};  // stone (brick red-orange)
inline constexpr SDL_Color kGoldRes{246, 206, 60, 255};

// Roof colours of the four seats; in Team battles blue and red mark the two teams.
inline constexpr SDL_Color kRoofBlue{48, 92, 200, 255};
inline constexpr SDL_Color kRoofRed{190, 40, 36, 255};
inline constexpr SDL_Color kRoofYellow{230, 186, 30, 255};
inline constexpr SDL_Color kRoofGreen{44, 150, 64, 255};

// Text: light lettering with a dark outline stays legible over any background.
inline constexpr SDL_Color kText{246, 236, 210, 255};
inline constexpr SDL_Color kTextHighlight{255, 226, 120, 255};  // hovered buttons
inline constexpr SDL_Color kOutline{20, 12, 8, 255};
inline constexpr SDL_Color kDanger{200, 40, 32, 255};  // attack, losses

// The colour key of transparent pictures (never used as a real colour).
inline constexpr SDL_Color kKey{255, 0, 255, 255};

// Fonts (Debian fonts-dejavu-core).
inline constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
inline constexpr const char* kFontTitle = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
inline constexpr const char* kFontHeading = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
inline constexpr const char* kFontBody = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kFontBodyBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* kFontSmall =
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";  // card effect texts

// Outline widths in pixels (TTF_SetFontOutline) for lettering by size.
inline constexpr int kOutlineTitle = 3;    // title art, overlays
inline constexpr int kOutlineHeading = 2;  // buttons, headings
inline constexpr int kOutlineSmall = 1;    // small lettering on pictures

// Light from the top left: bevels are lit on their top and left edges, shaded bottom and right.
inline constexpr int kLightDx = -1;
inline constexpr int kLightDy = -1;
inline constexpr int kBevel = 2;  // bevel width of frames and buttons

}  // namespace vlm::art::palette
