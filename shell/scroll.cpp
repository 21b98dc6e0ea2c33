#include "shell/scroll.h"

namespace vlm {

ScrollResult ComputeScrollStep(double offset, int velocity, int delta, int mouseX, bool endless,
                               int seatCount) {
  if (velocity > 0) --velocity;
  if (velocity < 0) ++velocity;

  if (endless) {
    if (mouseX < kScrollEdgeLeft) velocity = kScrollEdgeSpeed;
    if (mouseX > kScrollEdgeRight) velocity = -kScrollEdgeSpeed;
    if (delta != 0) velocity = delta;
  } else {
    const double limit = (seatCount - 2) * -500.0;
    if (mouseX < kScrollEdgeLeft && offset < 0) velocity = kScrollEdgeSpeed;
    if (mouseX > kScrollEdgeRight && offset > limit) velocity = -kScrollEdgeSpeed;
    if (delta > 0) velocity = delta;
    if (offset + velocity > 0 && velocity > 0) velocity = 0;
    // The far end is tested with the offset minus the velocity, so the view may run up to nine
    // pixels past it before stopping; players know the row this way.
    if (limit > offset - velocity && velocity < 0) velocity = 0;
  }

  const int applied = velocity;
  offset += applied;
  if (velocity > kScrollEdgeSpeed || velocity < -kScrollEdgeSpeed) velocity = 0;
  return {offset, velocity, applied};
}

WrapLoop WrapLoopFor(int seatCount, int castleWidth) {
  switch (seatCount) {
    case 3:
      return {true, -1245, 250, -745, 1900 - 3 * castleWidth};
    case 4:
      return {true, -1745, 250, -1245, 2500 - 4 * castleWidth};
    default:
      return {};
  }
}

}  // namespace vlm
