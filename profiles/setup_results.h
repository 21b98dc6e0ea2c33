#pragma once

#include "rules/gtypes.h"  // cue::SoftClick, the soft click of menu and dialog actions
#include "platform/overlay.h"

namespace vlm {

// The result of the "New player" buttons: the set-up chain shows the creation dialog next.
inline constexpr int kResultNewPlayer = 100;

// Screen codes the dialogs look at and switch to.
inline constexpr int kTitleScreen = 4;
inline constexpr int kGameTypeScreen = 6;
inline constexpr int kBoardScreen = 10;

}  // namespace vlm
