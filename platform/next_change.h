// When a page or a dialog next changes what it shows by itself, without an input, a timer or a
// message: what the loop may sleep until.
#pragma once

#include <cstdint>

namespace vlm {

// Nothing changes until an input, a timer or a message comes; also "no deadline" for a wait.
inline constexpr uint64_t kNoDeadline = UINT64_MAX;
// Something moves (a slide, a flight, a scroll): every frame is needed.
inline constexpr uint64_t kEveryFrame = 0;
// Any other value is the clock time of the next change (a countdown's next second): the loop
// sleeps until then and draws the whole page at that frame. The sooner of two answers is their
// std::min.

}  // namespace vlm
