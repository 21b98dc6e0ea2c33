#include "shell/shown_state.h"

#include <bit>

#include "shell/main_window.h"
#include "shell/pages/pages.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

bool ShownState::Changed(MainWindow& main) {
  now_.clear();
  auto add = [&](auto value) {
    if constexpr (std::is_same_v<decltype(value), double>) {
      now_.push_back(std::bit_cast<uint64_t>(value));
    } else {
      now_.push_back(static_cast<uint64_t>(value));
    }
  };
  add(main.ScreenState());
  const BoardPage& board = main.pages().board;
  add(board.ScrollOffset());
  add(board.HelpPage());
  add(board.InGameMenuOpen());
  add(main.MouseX());
  add(main.MouseY());
  const FlyingCardState& f = board.FlyingCard();
  add(f.CardId);
  add(f.X);
  add(f.Y);
  add(f.MoveCount);
  add(f.HoldCount);
  for (const TSprite* s : main.sprites().engine.DrawList()) {
    add(reinterpret_cast<uintptr_t>(s));
    add(s->x);
    add(s->y);
    add(s->width);
    add(s->height);
    add(s->Layer());
    add(s->Visible());
    if (const auto* image = dynamic_cast<const TImageSprite*>(s)) {
      add(image->pattern);
      add(reinterpret_cast<uintptr_t>(image->Picture()));
    }
  }
  const bool changed = now_ != last_;
  last_.swap(now_);
  return changed;
}

}  // namespace vlm
