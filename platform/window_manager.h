// Whether a window manager runs on the window's desktop to carry out a full-screen request.
#pragma once

#include <SDL.h>

namespace vlm {

// Only an X server can lack a window manager. Elsewhere, and when it cannot be told (SDL's dummy
// driver), the answer is yes.
bool HasWindowManager(SDL_Window* window);

}  // namespace vlm
