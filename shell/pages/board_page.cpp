// Showing and hiding the board, the flight of a played card, the portraits and the in-game menu.
#include "shell/pages/board_page.h"

#include <algorithm>

#include "media/media_set.h"
#include "net/net_session.h"
#include "platform/cues.h"
#include "profiles/screen_codes.h"
#include "profiles/settings.h"
#include "rules/match.h"
#include "shell/pages/page_host.h"
#include "shell/scroll.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

void BoardPage::Show(bool on) {
  GameSprites& sp = sprites_;
  const Match& m = host_.GetMatch();
  ShowHandOf(on ? m.CurrentSeat : -1);
  sp.EndTurnButton->SetVisible(false);
  if (on) {
    // The last match's flight and hand slides stop where they were when its board was left
    // (only the board's frame moves them); the new hand starts laid out and nothing flies.
    StopCardFlight();
    for (auto& hand : sp.Hand) {
      for (CardSprite* card : hand) {
        card->Sliding = false;
        card->SlideDX = card->SlideDY = 0;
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
  for (ImageSprite* g : sp.Ground) g->SetVisible(on);
  sp.LeftPanel->SetVisible(on);
  sp.LeftPortrait->SetVisible(on);
  if (!on) return;
  ShowSeatPortrait(m.CurrentSeat);
  TurnBegan(m.CurrentSeat);  // the first turn of the match
}

bool BoardPage::PlayedHereByHuman(int seat) const {
  const Match& m = host_.GetMatch();
  if (seat < 0 || seat >= m.SeatCount || m.Player[seat].Computer) return false;
  if (m.GameMode == PlayMode::Network) return seat == host_.Net().Net().LocalSeat;
  return m.GameMode == PlayMode::HotSeat;
}

void BoardPage::RefreshEndTurnButton() {
  const Match& m = host_.GetMatch();
  const bool shown =
      host_.ScreenState() == Screen::Board && !m.Player[m.CurrentSeat].Computer &&
      (m.GameMode != PlayMode::Network || m.CurrentSeat == host_.Net().Net().LocalSeat);
  sprites_.EndTurnButton->SetVisible(shown);
}

void BoardPage::TurnBegan(int seat) {
  const Match& m = host_.GetMatch();
  if (host_.ScreenState() != Screen::Board || m.MatchOver) return;
  RefreshEndTurnButton();
  ScrollToSeat(seat);
  // A single player always plays the one human seat; with several humans the turn is announced,
  // and only while it lasts.
  bannerMs_ = 0;
  if (!PlayedHereByHuman(seat)) return;
  bannerMs_ = kBannerMs;
  bannerName_ = m.Player[seat].PlayerName;
  cues_.PlayCue(cue::SoftClick);
}

void BoardPage::ScrollToSeat(int seat) {
  const Match& m = host_.GetMatch();
  if (m.SeatCount <= 2 || inGameMenuOpen_) return;  // two castles always stand in view
  const GameSprites& sp = sprites_;
  const double castleX = sp.Castle[seat]->x;
  const int w = sp.CastleWidth();
  const double shown = castleX + scrollOffset_;
  if (shown >= 0 && shown + w <= 800) return;
  // The castle in the middle of the view, within the row's ends.
  double offset = 400 - w / 2 - castleX;
  if (host_.Settings().ISS) {
    const WrapLoop loop = WrapLoopFor(m.SeatCount, w);
    offset = std::clamp<double>(offset, loop.lower, loop.upper);
  } else {
    offset = std::clamp<double>(offset, (m.SeatCount - 2) * -500.0, 0.0);
  }
  scrollVelocity_ = 0;
  SetScrollOffset(offset);
}

SDL_Rect BoardPage::TargetArea(int seat) const {
  const GameSprites& sp = sprites_;
  const int handTop = 600 - sp.CardHeight();
  auto screen = [&](const Sprite* t) {
    return SDL_Rect{static_cast<int>(t->x + scrollOffset_), static_cast<int>(t->y), t->width,
                    t->height};
  };
  SDL_Rect all = screen(sp.Castle[seat]);
  for (const Sprite* t :
       {static_cast<const Sprite*>(sp.Wall[seat]), static_cast<const Sprite*>(sp.CastleTop[seat]),
        static_cast<const Sprite*>(sp.Player[seat])}) {
    const SDL_Rect r = screen(t);
    SDL_UnionRect(&all, &r, &all);
  }
  // Only what stands above the hand answers; a castle sunk behind the cards still keeps a
  // band above them.
  int top = std::min(all.y, handTop - kTargetMinH);
  int left = all.x, right = all.x + all.w;
  if (right - left < kTargetMinW) {
    const int mid = (left + right) / 2;
    left = mid - kTargetMinW / 2;
    right = left + kTargetMinW;
  }
  return {left, top, right - left, handTop - top};
}

void BoardPage::SeatFell(int seat) {
  GameSprites& sp = sprites_;
  if (sp.RightPortrait->ShownSeat == seat) {
    sp.RightPanel->SetVisible(false);
    sp.RightPortrait->SetVisible(false);
  }
}

void BoardPage::ShowHandOf(int seat) {
  GameSprites& sp = sprites_;
  for (int s = 0; s < SeatSlots; ++s) {
    for (CardSprite* card : sp.Hand[s]) card->SetVisible(s == seat && !card->Held().SlotEmpty);
  }
}

void BoardPage::Hide() {
  GameSprites& sp = sprites_;
  const Match& m = host_.GetMatch();
  SetScrollOffset(0);
  sp.EndTurnButton->SetVisible(false);
  for (int s = 0; s < m.SeatCount; ++s) {
    sp.CastleTop[s]->SetVisible(false);
    sp.Wall[s]->SetVisible(false);
    sp.Castle[s]->SetVisible(false);
    if (host_.ScreenState() != Screen::TeamPage) sp.Player[s]->SetVisible(false);
  }
  for (ImageSprite* g : sp.Ground) g->SetVisible(false);
  for (auto& hand : sp.Hand)
    for (CardSprite* card : hand) card->SetVisible(false);
  sp.LeftPanel->SetVisible(false);
  sp.RightPanel->SetVisible(false);
  sp.TargetFrame->SetVisible(false);
  sp.LeftPortrait->SetVisible(false);
  sp.RightPortrait->SetVisible(false);
}

bool BoardPage::Hidden() const {
  const GameSprites& sp = sprites_;
  const Match& m = host_.GetMatch();
  if (scrollOffset_ != 0 || sp.EndTurnButton->Visible()) return false;
  for (int s = 0; s < m.SeatCount; ++s) {
    if (sp.CastleTop[s]->Visible() || sp.Wall[s]->Visible() || sp.Castle[s]->Visible())
      return false;
    if (host_.ScreenState() != Screen::TeamPage && sp.Player[s]->Visible()) return false;
  }
  for (const ImageSprite* g : sp.Ground)
    if (g->Visible()) return false;
  for (const auto& hand : sp.Hand)
    for (const CardSprite* card : hand)
      if (card->Visible()) return false;
  for (const Sprite* s :
       {static_cast<const Sprite*>(sp.LeftPanel), static_cast<const Sprite*>(sp.RightPanel),
        static_cast<const Sprite*>(sp.TargetFrame), static_cast<const Sprite*>(sp.LeftPortrait),
        static_cast<const Sprite*>(sp.RightPortrait)})
    if (s->Visible()) return false;
  return true;
}

void BoardPage::StartCardFlight(int seat, int slot) {
  const GameSprites& sp = sprites_;
  const CardSprite& card = *sp.Hand[seat][slot];
  FlyingCardState& f = flyingCard_;
  f.HoldFrames = 100;
  f.HoldCount = 0;
  f.MoveFrames = 30;
  f.MoveCount = 0;
  f.CardId = card.Held().CardId;
  f.DestX = 400 - sp.CardWidth() / 2;
  f.DestY = 300 - sp.CardHeight() / 2;
  f.X = static_cast<int>(card.x) + static_cast<int>(scrollOffset_);
  f.Y = static_cast<int>(card.y);
  f.Right = f.X + sp.CardWidth();
  f.Bottom = f.Y + sp.CardHeight();
  f.StepX = (f.DestX - f.X) / 30.0;
  f.StepY = (f.DestY - f.Y) / 30.0;
}

void BoardPage::StopCardFlight() {
  flyingCard_.CardId = -1;
  flyingCard_.MoveCount = flyingCard_.HoldCount = 0;
}

void BoardPage::ShowSeatPortrait(int seat) {
  ShowLargePortrait(host_.GetMatch().Player[seat].Portrait);
}

void BoardPage::ShowLargePortrait(int portrait) {
  const ImageCollection& big = media_.IL_PlayersBig;
  if (portrait < 0 || static_cast<std::size_t>(portrait) >= big.Count()) return;
  GameSprites& sp = sprites_;
  sp.LeftPortrait->SetPicture(big.Item(portrait));
  sp.LeftPortrait->PortraitIndex = portrait;
}

void BoardPage::SetInGameMenu(bool open) {
  ScrollStep(-static_cast<int>(scrollOffset_));
  inGameMenuOpen_ = open;
  helpPage_ = -1;
  for (ButtonSprite* b : sprites_.InGameMenu.All()) b->SetVisible(open);
  RefreshMenuHighlight();
}

void BoardPage::CloseInGameMenu() {
  inGameMenuOpen_ = false;
  for (ButtonSprite* b : sprites_.InGameMenu.All()) b->SetVisible(false);
  RefreshMenuHighlight();
}

void BoardPage::RefreshMenuHighlight() {
  // The menu's buttons keep their marks while hidden or under the options dialog: they are lit
  // again only under the pointer as it is now.
  const int mx = pointer_.MouseX(), my = pointer_.MouseY();
  for (ButtonSprite* b : sprites_.InGameMenu.All())
    b->pattern = b->Visible() && IsMouseOver(*b, mx, my, scrollOffset_) ? 1 : 0;
}

void BoardPage::QuitNetworkMatch() {
  // A client's board stays until the host confirms the departure ("OKD").
  const bool client = host_.Net().ClientConnected();
  host_.Ask(PageRequest::LeaveNetworkGame);
  if (client) return;
  host_.HidePage(Screen::Board);
  host_.HidePage(Screen::WaitingRoom);
  host_.ShowPage(Screen::Title);
}

}  // namespace vlm
