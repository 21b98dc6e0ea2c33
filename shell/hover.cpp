// The feedback while the mouse moves: highlighted buttons and pointers on every page, and on the
// board the other seat's panel and the frame around a card that waits for a target.
#include <array>
#include <span>

#include "media/media_set.h"
#include "rules/match.h"
#include "shell/main_window.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

void MainWindow::HoverFeedback(int /*x*/, int y) {
  GameSprites& sp = *sprites_;
  const int mx = MouseX(), my = MouseY();
  auto highlight = [&](TButtonSprite* b) {
    if (IsMouseOver(*b, mx, my, ScrollOffset)) {
      b->pattern = 1;
      SetHandCursor(true);
    } else {
      b->pattern = 0;
    }
  };
  auto highlightAll = [&](const auto& buttons) {
    for (TButtonSprite* b : buttons) highlight(b);
  };
  switch (ScreenState) {
    case kScreenCredits:
      highlight(sp.CreditsBack);
      break;
    case kScreenWaitingRoom:
      highlight(sp.WaitingBack);
      break;
    case kScreenTitle:
      SetHandCursor(false);
      highlightAll(sp.MainMenuButtons);
      break;
    case kScreenScoreView:
      highlight(sp.ScoreBack);
      break;
    case kScreenGameType:
      highlightAll(std::array{sp.HotSeat, sp.Internet, sp.GameTypeBack});
      break;
    case kScreenNetwork:
      highlightAll(std::array{sp.Host, sp.Join, sp.NetworkBack});
      break;
    case kScreenBattle3:  // all but the "battle_type" heading
      highlightAll(std::span(sp.Battle3Buttons).subspan(1));
      break;
    case kScreenBattle4:
      highlightAll(std::span(sp.Battle4Buttons).subspan(1));
      break;
    case kScreenTeamPage:
      SetHandCursor(false);
      highlightAll(std::array{sp.TeamBack, sp.TeamNext});
      for (TPlayerSprite* p : sp.Player)
        if (IsMouseOver(*p, mx, my, 0)) SetHandCursor(true);
      break;
    case kScreenBoard: {
      if (InGameMenuOpen) {
        SetHandCursor(false);
        highlightAll(sp.InGameMenuButtons);
        break;
      }
      Match& m = *match_;
      sp.RightPanel->SetVisible(false);
      sp.RightPortrait->SetVisible(false);
      for (int s = 0; s < m.SeatCount; ++s) {
        const bool onSeat = IsMouseOver(*sp.Player[s], mx, my, ScrollOffset) ||
                            IsMouseOver(*sp.Castle[s], mx, my, ScrollOffset) ||
                            IsMouseOver(*sp.CastleTop[s], mx, my, ScrollOffset);
        if (!onSeat || s == m.CurrentSeat || y >= 600 - sp.CardHeight()) continue;
        sp.RightPanel->SetVisible(true);
        const int portrait = m.Player[s].Portrait;
        if (sp.RightPortrait->PortraitIndex != portrait && portrait >= 0 &&
            static_cast<std::size_t>(portrait) < media_->IL_PlayersBig.Count()) {
          sp.RightPortrait->SetPicture(media_->IL_PlayersBig.Item(portrait));
          sp.RightPortrait->PortraitIndex = portrait;
        }
        sp.RightPortrait->ShownSeat = s;
        sp.RightPortrait->SetVisible(true);
      }
      if (m.AwaitingTarget) {
        const TCardSprite* waiting = sp.Hand[m.CurrentSeat][m.PendingSlot];
        sp.TargetFrame->x = waiting->x - 2;
        sp.TargetFrame->y = waiting->y - 2;
        sp.TargetFrame->SetVisible(true);
      } else {
        bool onCard = false;
        for (TCardSprite* card : sp.Hand[m.CurrentSeat])
          onCard |= card->Visible() && IsMouseOver(*card, mx, my, ScrollOffset);
        if (!onCard) sp.TargetFrame->SetVisible(false);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace vlm
