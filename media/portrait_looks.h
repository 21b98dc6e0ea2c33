// Every portrait's look in one table: the eight portraits the game draws itself first, in the
// order of kBuiltinPortraitNames, then the extra characters the media builder adds to the
// portrait files. The painter (media/portrait_painter.h) turns a look into pixels.
#pragma once

#include <array>

#include "media/portrait_painter.h"

namespace vlm {

struct NamedPortraitLook {
  const char* name;  // the picture's name in the portrait collections
  paint::PortraitLook look;
};

inline constexpr int kPortraitLookCount = 14;
extern const std::array<NamedPortraitLook, kPortraitLookCount> kPortraitLooks;

}  // namespace vlm
