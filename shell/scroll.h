// Sideways scrolling of the board's row of castles: the bounded and the endless mode.
#pragma once

namespace vlm {

// Mouse zones at the window's sides and the speed they scroll at.
inline constexpr int kScrollEdgeLeft = 10;
inline constexpr int kScrollEdgeRight = 790;
inline constexpr int kScrollEdgeSpeed = 10;

// The view's offsets at the row's two ends: seats 0 and 1 in view, seats 2 and 3 in view.
inline constexpr int kViewLeftEnd = 0;
inline constexpr int kViewRightEnd = -980;

struct ScrollResult {
  double offset;
  int velocity;
  int applied;  // pixels the offset moved by; the screen's own sprites move back by as much
};

// One scroll step. delta 0 is the mouse-driven step, anything else a requested move; a move
// beyond +-10 is a one-off jump that leaves no motion behind. `endless` is the ISS setting.
ScrollResult ComputeScrollStep(double offset, int velocity, int delta, int mouseX, bool endless,
                               int seatCount);

// The loop of the endless row for 3 and 4 seats; `valid` is false for other seat counts.
struct WrapLoop {
  bool valid = false;
  int lower = 0;         // below this the view jumps to the start
  int upper = 250;       // above this the view jumps to the end
  int seat0AtStart = 0;  // seat 0's castle stands at the start while the offset is at least this
  int farX = 0;          // seat 0's castle x otherwise: the place after the last castle
};
WrapLoop WrapLoopFor(int seatCount, int castleWidth);

}  // namespace vlm
