// Board clicks, right-click discards, the hover feedback of every page and the keys.
#include "shell/board_input.h"

#include "profiles/settings.h"
#include "rules/match.h"
#include "shell/Main.h"
#include "shell/media/media_set.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

std::string ResourceTip(int mouseX, int mouseY) {
  if (mouseX < 103 || mouseX > 146) return {};
  struct Zone {
    int top, bottom;
    const char* text;
  };
  static constexpr Zone kZones[] = {{1, 21, "Temple"}, {22, 42, "Mana"},        {58, 78, "Quarry"},
                                    {79, 99, "Stone"}, {114, 134, "Gold mine"}, {135, 155, "Gold"}};
  for (const Zone& z : kZones)
    if (mouseY >= z.top && mouseY <= z.bottom) return z.text;
  return {};
}

namespace {

// In a local match this machine plays every human seat; in a network match only its own. The
// computer's hand never answers the mouse.
bool PlaysCurrentSeat(const Match& m) {
  if (m.Player[m.CurrentSeat].Computer) return false;
  const bool networked = m.NetHosting || m.NetConnected;
  return !networked || m.LocalSeat == m.CurrentSeat;
}

}  // namespace

void TfMain::BoardClick() {
  GameSprites& sp = *sprites_;
  Match& m = *match_;
  const int mx = MouseX(), my = MouseY();
  auto over = [&](const TSprite* s) { return IsMouseOver(*s, mx, my, ScrollOffset); };

  if (InGameMenuOpen) {
    auto& menu = sp.InGameMenuButtons;  // return_to_game, help, options_2, quit
    if (menu[3]->Visible() && over(menu[3])) {
      SetInGameMenu(false);
      QuitNetworkMatch();
    } else if (menu[0]->Visible() && over(menu[0])) {
      SetInGameMenu(false);
    } else if (menu[1]->Visible() && over(menu[1])) {
      SetInGameMenu(false);
      HelpPage = 0;
    } else if (menu[2]->Visible() && over(menu[2])) {
      RunSetup(SetupStep::Options);
    }
    return;
  }

  if (HelpPage >= 0) {
    const int pages = static_cast<int>(media_->IL_Help.Count());
    HelpPage = HelpPage >= pages - 1 ? -1 : HelpPage + 1;
  }

  if (m.MatchOver) {
    HideBoard();
    ShowScoreView(true);
    return;
  }

  const int seat = m.CurrentSeat;
  if (m.AwaitingTarget) {
    TCardSprite* waiting = sp.Hand[seat][m.PendingSlot];
    if (over(waiting) && waiting->Visible() && !waiting->Card().SlotEmpty) {
      m.AwaitingTarget = false;
      ClickSound = 2;
    }
    const bool team = m.BattleType == TBattleType::Team;
    for (int s = 0; s < m.SeatCount; ++s) {
      const bool onSeat =
          over(sp.Player[s]) || over(sp.Castle[s]) || over(sp.Wall[s]) || over(sp.CastleTop[s]);
      if (!onSeat || s == seat || !PlaysCurrentSeat(m) || my >= 600 - sp.CardHeight()) continue;
      if (team && m.Player[s].Team == m.Player[seat].Team) continue;
      ClickSound = 0;
      m.PlayPendingCard(s);
      break;
    }
    return;
  }

  if (over(sp.EndTurnButton) && sp.EndTurnButton->Visible() && PlaysCurrentSeat(m)) {
    ClickSound = 0;
    m.NextTurn();
  }

  for (int k = 0; k < HandSize; ++k) {
    TCardSprite* card = sp.Hand[m.CurrentSeat][k];
    if (!over(card) || !card->Visible() || card->Card().SlotEmpty || !PlaysCurrentSeat(m)) continue;
    if (card->Card().Locked) {
      ClickSound = 5;
    } else {
      ClickSound = 2;
      m.PlayCard(k);
    }
  }
}

void TfMain::BoardRightButton() {
  if (ScreenState != kScreenBoard) return;
  Match& m = *match_;
  if (!PlaysCurrentSeat(m)) return;
  GameSprites& sp = *sprites_;
  const int mx = MouseX(), my = MouseY();
  for (int k = 0; k < HandSize; ++k) {
    TCardSprite* card = sp.Hand[m.CurrentSeat][k];
    const TCard& c = card->Card();
    if (IsMouseOver(*card, mx, my, ScrollOffset) && !m.AwaitingTarget && c.Discardable &&
        card->Visible() && !c.SlotEmpty) {
      m.DiscardCard(k);
      StartCardFlight(k);
    }
  }
}

void TfMain::HoverFeedback(int x, int y) {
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
  auto highlightAll = [&](const std::vector<TButtonSprite*>& buttons) {
    for (TButtonSprite* b : buttons) highlight(b);
  };
  (void)x;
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
      highlightAll({sp.HotSeat, sp.Internet, sp.GameTypeBack});
      break;
    case kScreenNetwork:
      highlightAll({sp.Host, sp.Join, sp.NetworkBack});
      break;
    case kScreenBattle3:
      highlightAll({sp.Battle3Buttons[1], sp.Battle3Buttons[2], sp.Battle3Buttons[3]});
      break;
    case kScreenBattle4:
      highlightAll(
          {sp.Battle4Buttons[1], sp.Battle4Buttons[2], sp.Battle4Buttons[3], sp.Battle4Buttons[4]});
      break;
    case kScreenTeamPage:
      SetHandCursor(false);
      highlightAll({sp.TeamBack, sp.TeamNext});
      for (TPlayerSprite* p : sp.Player)
        if (IsMouseOver(*p, mx, my, 0)) SetHandCursor(true);
      break;
    case kScreenBoard: {
      if (InGameMenuOpen) {
        SetHandCursor(false);
        highlightAll({sp.InGameMenuButtons.begin(), sp.InGameMenuButtons.end()});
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

void TfMain::FormKeyDown(SDL_Keycode key, uint16_t mod) {
  const bool board = ScreenState == kScreenBoard;
  const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
  const bool alt = (mod & KMOD_ALT) != 0;
  if (enter && !alt && board && HelpPage >= 0) {
    const int pages = static_cast<int>(media_->IL_Help.Count());
    HelpPage = HelpPage >= pages - 1 ? -1 : HelpPage + 1;
  }
  if (key == SDLK_F1 && board) HelpPage = 0;
  if (key == SDLK_F3 && board) ScrollStep(-10);
  if (key == SDLK_F2 && board) ScrollStep(10);
  if (key == SDLK_ESCAPE && ScreenState == kScreenTitle) {
    CloseMainWindow();
    return;
  }
  if (key == SDLK_ESCAPE && board) SetInGameMenu(!InGameMenuOpen);
  if (key == SDLK_BACKSPACE && !ChatBuffer.empty()) ChatBuffer.pop_back();
  if (enter && alt) ToggleFullScreen();
}

}  // namespace vlm
