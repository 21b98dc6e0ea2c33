// The eight portraits the game draws itself, so both portrait collections hold them even
// before (or without) any portrait file on disk.
#pragma once

#include <SDL.h>

namespace vlm {

inline constexpr int kBuiltinPortraitCount = 8;
inline constexpr int kSmallPortraitWidth = 50;
inline constexpr int kSmallPortraitHeight = 50;
inline constexpr int kBigPortraitWidth = 100;
inline constexpr int kBigPortraitHeight = 150;

// "cleric", "dwarf", "wizard", "druid", "monk", "ranger", "knight", "ranger2", in this order: the
// first rows of kPortraitLooks (media/portrait_looks.h), which hold their looks.
extern const char* const kBuiltinPortraitNames[kBuiltinPortraitCount];

// A new opaque 32-bit surface (SDL_PIXELFORMAT_RGB888) holding portrait `index`: 50 x 50 when
// `big` is false, 100 x 150 when it is true. The caller frees it with SDL_FreeSurface.
// Returns nullptr for an index outside 0..7 or when SDL cannot allocate the surface.
// The same index and size always give the same pixels.
SDL_Surface* DrawBuiltinPortrait(int index, bool big);

}  // namespace vlm
