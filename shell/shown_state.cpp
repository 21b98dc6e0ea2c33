#include "shell/shown_state.h"

#include <bit>

#include "platform/display.h"
#include "rules/match.h"
#include "shell/main_window.h"
#include "shell/pages/pages.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

namespace {

bool SameRect(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return SDL_RectEquals(&*a, &*b);
}

}  // namespace

void ShownState::MarkChanges(MainWindow& main, Display& display) {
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
  add(static_cast<int>(main.ScreenState()));
  const BoardPage& board = main.pages().board;
  add(board.ScrollOffset());
  add(board.HelpPage());
  add(board.InGameMenuOpen());
  add(main.MouseX());
  add(main.MouseY());
  add(board.HoverMarks());
  add(board.BannerShown());
  add(board.WaitingSeconds());  // the countdown is drawn afresh only when its second changes
  const Match& m = main.match();
  for (int seat = 0; seat < m.SeatCount; ++seat)
    add(m.Player[seat].Eliminated ? -1 : board.CastleLabelX(seat));
  const GameSprites& sp = main.sprites();
  add(sp.RightPortrait->Visible());
  add(sp.RightPortrait->ShownSeat);
  const bool whole = now_ != last_;
  last_.swap(now_);

  // Sprites and the flying card: their old and new places.
  const bool sameSprites = main.sprites().engine.FindChanges(
      board.ScrollOffset(),
      [&](const Sprite& s, const SDL_Rect& r) { display.MarkChanged(board.MarkedExtent(s, r)); });
  const std::optional<SDL_Rect> flying = board.FlyingCardExtent();
  if (!SameRect(flying, flying_)) {
    if (flying_) display.MarkChanged(*flying_);
    if (flying) display.MarkChanged(*flying);
    flying_ = flying;
  }
  if (whole || !sameSprites) display.MarkChanged();
}

}  // namespace vlm
