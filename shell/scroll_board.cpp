// The board's scrolling on the main window: the step, the endless row's wrap, and the screen's
// own sprites kept in their screen places whatever the offset does.
#include <cmath>

#include "profiles/settings.h"
#include "rules/match.h"
#include "shell/main_window.h"
#include "shell/scroll.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

namespace {

void MoveScreenSprites(GameSprites& sp, int seatCount, double dx) {
  for (int s = 0; s < seatCount; ++s)
    for (TCardSprite* card : sp.Hand[s]) card->x += dx;
  sp.EndTurnButton->x += dx;
  for (TButtonSprite* b : sp.InGameMenuButtons) b->x += dx;
  // The frame belongs to the card that waits for a target, which keeps its screen place; with
  // the mouse resting in an edge zone no motion would re-place it.
  sp.TargetFrame->x += dx;
}

}  // namespace

void MainWindow::SetScrollOffset(double offset) {
  const double d = offset - ScrollOffset;
  if (d == 0) return;
  ScrollOffset = offset;
  MoveScreenSprites(*sprites_, match_->SeatCount, -d);
}

void MainWindow::ScrollStep(int delta) {
  const ScrollResult r = ComputeScrollStep(ScrollOffset, ScrollVelocity, delta, MouseX(),
                                           settings_->ISS, match_->SeatCount);
  ScrollOffset = r.offset;
  ScrollVelocity = r.velocity;
  if (r.applied != 0) MoveScreenSprites(*sprites_, match_->SeatCount, -r.applied);
}

void MainWindow::WrapBoard() {
  GameSprites& sp = *sprites_;
  const WrapLoop loop = WrapLoopFor(match_->SeatCount, sp.CastleWidth());
  if (!loop.valid) return;
  if (ScrollOffset < loop.lower) ScrollStep(loop.upper - static_cast<int>(ScrollOffset));
  if (ScrollOffset > loop.upper) ScrollStep(-static_cast<int>(ScrollOffset) + loop.lower);
  sp.PlaceSeatAt(0, ScrollOffset >= loop.seat0AtStart ? 100 : loop.farX);
}

void MainWindow::KeepBoundedRow() {
  // The endless row may have left seat 0 at its far end when the setting was switched off; the
  // bounded row never scrolls there, so seat 0 goes back to the start. Only from beyond the
  // last castle: a fallen castle's shaking stays untouched.
  GameSprites& sp = *sprites_;
  if (sp.Castle[0]->x > sp.CastleX(match_->SeatCount - 1)) sp.PlaceSeatAt(0, sp.CastleX(0));
}

}  // namespace vlm
