// The two mouse pointers the game shows over the surface.
#pragma once

namespace vlm {

enum class Cursor { Arrow, Hand };

}  // namespace vlm
