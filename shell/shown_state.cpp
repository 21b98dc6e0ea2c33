#include "shell/shown_state.h"

#include <bit>

#include "platform/display.h"
#include "rules/match.h"
#include "shell/pages/board_page.h"
#include "shell/pages/page.h"
#include "shell/shell_state.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

namespace {

bool SameRect(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return SDL_RectEquals(&*a, &*b);
}

}  // namespace

void ShownState::MarkChanges(const Page* current) {
  // Everything a page draws from other state than a sprite's place and picture: any change of it
  // redraws the whole surface.
  now_.clear();
  auto add = [&](auto value) {
    if constexpr (std::is_same_v<decltype(value), double>) {
      now_.push_back(std::bit_cast<uint64_t>(value));
    } else {
      now_.push_back(static_cast<uint64_t>(value));
    }
  };
  add(static_cast<int>(state_.Current));
  const BoardPage& board = board_;
  add(board.ScrollOffset());
  add(board.HelpPage());
  add(board.InGameMenuOpen());
  add(board.BannerShown());
  add(board.WaitingSeconds());  // the countdown is drawn afresh only when its second changes
  const Match& m = match_;
  for (int seat = 0; seat < m.SeatCount; ++seat)
    add(m.Player[seat].Eliminated ? -1 : board.CastleLabelX(seat));
  // What the pointer's place shows: on the board just where it differs, on the other pages the
  // page again.
  const bool onBoard = state_.Current == Screen::Board;
  if (current && !onBoard) add(current->PointerLook());
  const bool whole = now_ != last_;
  last_.swap(now_);
  if (onBoard) {
    BoardPage::PointerShown pointer = board.PointerNow();
    if (!(pointer == pointer_))
      board.PointerChanges(pointer_, pointer, [&](const SDL_Rect& r) { display_.MarkChanged(r); });
    pointer_ = std::move(pointer);
  }

  // Sprites and the flying card: their old and new places.
  const bool sameSprites = sprites_.engine.FindChanges(
      board.ScrollOffset(),
      [&](const Sprite& s, const SDL_Rect& r) { display_.MarkChanged(board.MarkedExtent(s, r)); });
  const std::optional<SDL_Rect> flying = board.FlyingCardExtent();
  if (!SameRect(flying, flying_)) {
    if (flying_) display_.MarkChanged(*flying_);
    if (flying) display_.MarkChanged(*flying);
    flying_ = flying;
  }
  if (whole || !sameSprites) display_.MarkChanged();
}

}  // namespace vlm
