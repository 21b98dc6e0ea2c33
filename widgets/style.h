// The dialogs' colours and lettering.
#pragma once

#include <SDL.h>

#include "platform/text.h"

// The dialogs' look: the game's stone, parchment and gold, lettered in DejaVu Sans.
namespace vlm::style {

inline constexpr SDL_Color kInk{44, 30, 20, 255};
inline constexpr SDL_Color kBlack{0, 0, 0, 255};
inline constexpr SDL_Color kWhite{255, 255, 255, 255};
inline constexpr SDL_Color kBlue{0, 0, 255, 255};
inline constexpr SDL_Color kShadow{10, 8, 12, 255};

inline constexpr SDL_Color kStoneDark{62, 52, 44, 255};
inline constexpr SDL_Color kStone{112, 96, 80, 255};
inline constexpr SDL_Color kStoneLight{160, 142, 118, 255};

inline constexpr SDL_Color kParchment{222, 202, 160, 255};
inline constexpr SDL_Color kParchmentLight{242, 230, 200, 255};

inline constexpr SDL_Color kGoldDark{132, 92, 24, 255};
inline constexpr SDL_Color kGold{212, 164, 54, 255};
inline constexpr SDL_Color kGoldLight{250, 220, 120, 255};

inline constexpr SDL_Color kWoodDark{64, 38, 22, 255};
inline constexpr SDL_Color kWood{110, 70, 38, 255};
inline constexpr SDL_Color kWoodLight{150, 100, 56, 255};

inline constexpr SDL_Color kText{246, 236, 210, 255};
inline constexpr SDL_Color kTextHover{255, 226, 120, 255};
inline constexpr SDL_Color kTextDisabled{150, 136, 116, 255};
inline constexpr SDL_Color kHook{216, 28, 24, 255};  // the check box's red mark
inline constexpr SDL_Color kSelection{132, 92, 24, 255};

// "MS Sans Serif" 11 pixels high.
inline constexpr TextStyle kDialogText = kTextDialog;

}  // namespace vlm::style
