// The board's scrolling: the step, the endless row's wrap, and the screen's own sprites kept in
// their screen places whatever the offset does.
#include "profiles/settings.h"
#include "rules/match.h"
#include "shell/pages/board_page.h"
#include "shell/pages/page_host.h"
#include "shell/scroll.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

namespace {

void MoveScreenSprites(GameSprites& sp, int seatCount, double dx) {
  for (int s = 0; s < seatCount; ++s)
    for (CardSprite* card : sp.Hand[s]) card->x += dx;
  sp.EndTurnButton->x += dx;
  for (ButtonSprite* b : sp.InGameMenu.All()) b->x += dx;
  // The frame belongs to the card that waits for a target, which keeps its screen place; with
  // the mouse resting in an edge zone no motion would re-place it.
  sp.TargetFrame->x += dx;
}

}  // namespace

void BoardPage::SetScrollOffset(double offset) {
  const double d = offset - scrollOffset_;
  if (d == 0) return;
  scrollOffset_ = offset;
  MoveScreenSprites(sprites_, host_.GetMatch().SeatCount, -d);
}

void BoardPage::ScrollStep(int delta) {
  const ScrollResult r = ComputeScrollStep(scrollOffset_, scrollVelocity_, delta, pointer_.MouseX(),
                                           host_.Settings().ISS, host_.GetMatch().SeatCount);
  scrollOffset_ = r.offset;
  scrollVelocity_ = r.velocity;
  if (r.applied != 0) MoveScreenSprites(sprites_, host_.GetMatch().SeatCount, -r.applied);
}

void BoardPage::WrapBoard() {
  GameSprites& sp = sprites_;
  const WrapLoop loop = WrapLoopFor(host_.GetMatch().SeatCount, sp.CastleWidth());
  if (!loop.valid) return;
  if (scrollOffset_ < loop.lower) ScrollStep(loop.upper - static_cast<int>(scrollOffset_));
  if (scrollOffset_ > loop.upper) ScrollStep(-static_cast<int>(scrollOffset_) + loop.lower);
  sp.PlaceSeatAt(0, scrollOffset_ >= loop.seat0AtStart ? 100 : loop.farX);
}

void BoardPage::KeepBoundedRow() {
  // The endless row may have left seat 0 at its far end when the setting was switched off; the
  // bounded row never scrolls there, so seat 0 goes back to the start. Only from beyond the
  // last castle: a fallen castle's shaking stays untouched.
  GameSprites& sp = sprites_;
  if (sp.Castle[0]->x > sp.CastleX(host_.GetMatch().SeatCount - 1))
    sp.PlaceSeatAt(0, sp.CastleX(0));
}

}  // namespace vlm
