// Showing and hiding the board, the flight of a played card and the in-game menu.

#include "media/media_set.h"
#include "net/session.h"
#include "rules/match.h"
#include "shell/main_window.h"
#include "shell/pages/pages.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

void MainWindow::ShowBoard(bool on) {
  GameSprites& sp = *sprites_;
  Match& m = *match_;
  m.ShowCurrentHand(on);
  // A played or discarded slot keeps its old card's picture; it is never shown.
  for (TCardSprite* card : sp.Hand[m.CurrentSeat])
    if (card->Card().SlotEmpty) card->SetVisible(false);
  sp.EndTurnButton->SetVisible(on && !m.Player[m.CurrentSeat].Computer);
  if (on) {
    // The last match's flight and hand slides stop where they were when its board was left
    // (only the board's frame moves them); the new hand starts laid out and nothing flies.
    FlyingCard.CardId = -1;
    FlyingCard.MoveCount = FlyingCard.HoldCount = 0;
    for (auto& hand : m.Hand) {
      for (TCard& card : hand) {
        card.Sliding = false;
        card.SlideDX = card.SlideDY = 0;
      }
    }
  }
  for (int s = 0; s < m.SeatCount; ++s) {
    if (on) {
      // A new match finds every castle in its row place, whatever shaking or wrapping left.
      sp.PlaceSeatAt(s, sp.CastleX(s));
      sp.SetRoof(s, m.CastleTop[s]);
    }
    sp.CastleTop[s]->SetVisible(on);
    sp.Wall[s]->SetVisible(on);
    sp.Castle[s]->SetVisible(on);
    sp.Player[s]->SetVisible(on);
    sp.PlaceSeat(s);
  }
  for (TImageSprite* g : sp.Ground) g->SetVisible(on);
  sp.LeftPanel->SetVisible(on);
  sp.LeftPortrait->SetVisible(on);
  if (!on) return;
  ShowSeatPortrait(m.CurrentSeat);
  screenState_ = kScreenBoard;
}

void MainWindow::HideBoard() {
  GameSprites& sp = *sprites_;
  Match& m = *match_;
  if (screenState_ == kScreenBoard) messageLines_.clear();
  SetScrollOffset(0);
  sp.EndTurnButton->SetVisible(false);
  for (int s = 0; s < m.SeatCount; ++s) {
    sp.CastleTop[s]->SetVisible(false);
    sp.Wall[s]->SetVisible(false);
    sp.Castle[s]->SetVisible(false);
    if (screenState_ != kScreenTeamPage) sp.Player[s]->SetVisible(false);
  }
  for (TImageSprite* g : sp.Ground) g->SetVisible(false);
  for (auto& hand : sp.Hand)
    for (TCardSprite* card : hand) card->SetVisible(false);
  sp.LeftPanel->SetVisible(false);
  sp.RightPanel->SetVisible(false);
  sp.TargetFrame->SetVisible(false);
  sp.LeftPortrait->SetVisible(false);
  sp.RightPortrait->SetVisible(false);
}

void MainWindow::StartLocalMatch(const MatchSetup& setup) {
  match_->Start(setup);
  ShowBoard(true);
}

void MainWindow::StartCardFlight(int slot) {
  const TCardSprite& card = *sprites_->Hand[match_->CurrentSeat][slot];
  FlyingCardState& f = FlyingCard;
  f.HoldFrames = 100;
  f.HoldCount = 0;
  f.MoveFrames = 30;
  f.MoveCount = 0;
  f.CardId = card.Card().CardId;
  f.DestX = 400 - sprites_->CardWidth() / 2;
  f.DestY = 300 - sprites_->CardHeight() / 2;
  f.X = static_cast<int>(card.x) + static_cast<int>(ScrollOffset);
  f.Y = static_cast<int>(card.y);
  f.Right = f.X + sprites_->CardWidth();
  f.Bottom = f.Y + sprites_->CardHeight();
  f.StepX = (f.DestX - f.X) / 30.0;
  f.StepY = (f.DestY - f.Y) / 30.0;
}

void MainWindow::ShowSeatPortrait(int seat) {
  ShowLargePortrait(match_->Player[seat].Portrait);
}

void MainWindow::ShowLargePortrait(int portrait) {
  const ImageCollection& big = media_->IL_PlayersBig;
  if (portrait < 0 || static_cast<std::size_t>(portrait) >= big.Count()) return;
  sprites_->LeftPortrait->SetPicture(big.Item(portrait));
  sprites_->LeftPortrait->PortraitIndex = portrait;
}

void MainWindow::SetInGameMenu(bool open) {
  ScrollStep(-static_cast<int>(ScrollOffset));
  InGameMenuOpen = open;
  HelpPage = -1;
  for (TButtonSprite* b : sprites_->InGameMenuButtons) b->SetVisible(open);
}

void MainWindow::QuitNetworkMatch() {
  net::NetSession& net = *net_;
  if (net.ClientConnected()) {
    // The board stays until the host confirms the departure ("OKD").
    net.SendLeave();
    return;
  }
  if (net.Listening()) {
    net.SendLeave();
    net.LeaveAsHost();
  }
  HideBoard();
  pages_->waitingRoom.Show(false);
  pages_->title.Show(true);
}

}  // namespace vlm
