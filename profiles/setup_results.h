// What the set-up dialogs hand back beside the standard results.
#pragma once

#include "platform/cues.h"  // cue::SoftClick, the soft click of menu and dialog actions
#include "platform/overlay.h"
#include "rules/gtypes.h"

namespace vlm {

// The result of the "New player" buttons: the set-up chain shows the creation dialog next.
inline constexpr int kResultNewPlayer = 100;

}  // namespace vlm
