// The game's icon for desktops and menus: a castle on a tilted card over a night-blue tile.
#pragma once

#include <string>

#include "tools/mkmedia/art_item.h"

namespace vlm::art {

// The icon drawn at `size` x `size` pixels (drawn anew at each size, so small icons stay crisp).
SurfacePtr AppIcon(int size);

// Writes hicolor/NxN/apps/velmora.png under `folder` for each size the desktop asks for (48,
// 64, 128 and 256). Throws on failure.
void WriteAppIcons(const std::string& folder);

}  // namespace vlm::art
