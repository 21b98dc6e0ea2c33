// The board's frame: the update that scrolls, lays out the hand and moves the slides and the
// flying card, and the drawing of the whole board.
#include <algorithm>
#include <string>
#include <vector>

#include "media/dim.h"
#include "media/media_set.h"
#include "net/net_session.h"
#include "platform/dirty_region.h"
#include "platform/text.h"
#include "platform/text_fit.h"
#include "platform/text_wrap.h"
#include "profiles/screen_codes.h"
#include "profiles/settings.h"
#include "rules/match.h"
#include "shell/pages/board_page.h"
#include "shell/pages/page_drawing.h"
#include "shell/pages/page_host.h"
#include "shell/pages/resource_tip.h"
#include "shell/scroll.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

namespace {

constexpr TextStyle kBold{13, true, Face::Sans};
// Widest a winner's name under its large portrait may be: the two portraits of a team win stand
// 120 pixels apart.
constexpr int kWinnerNameWidth = 116;

void DrawCounters(SDL_Surface* s, const Match& m, int seat, int x) {
  const int y[6] = {5, 23, 62, 81, 118, 136};
  const Resource* res[3] = {&m.Mana[seat], &m.Stone[seat], &m.Gold[seat]};
  for (int r = 0; r < 3; ++r) {
    // The right panel's column is close to the edge: large values are drawn smaller to fit.
    DrawTextFitted(s, x, y[2 * r], "+" + std::to_string(res[r]->Production), kBlack);
    DrawTextFitted(s, x, y[2 * r + 1], std::to_string(res[r]->Stock), kBlack);
  }
}

static_assert(HandSize <= 6, "a hand slot's hover mark is one bit below kEndTurnMark");

// The row of the castles' and walls' numbers.
constexpr int kCastleLabelY = 450;

// The hover tips: under the hand, above the end-turn button (right-aligned inside the frame)
// and beside the resource counters at the pointer's height.
constexpr int kHandTipX = 260, kHandTipY = 450;
constexpr const char* kHandTip = "left click to play  -  right click to discard";
constexpr int kEndTurnTipY = 533;
constexpr const char* kEndTurnTip = "End Turn";
constexpr int kResourceTipX = 155;
int EndTurnTipX() {
  return 800 - kFrameInset - TextWidth(kEndTurnTip, kBold);
}

bool NetworkMatch(const net::NetState& n) {
  return n.NetHosting || n.NetConnected;
}

}  // namespace

void BoardPage::LayOutHand() {
  GameSprites& sp = sprites_;
  const int step = sp.CardWidth() + 10;
  int n = 0;
  for (CardSprite* card : sp.Hand[host_.GetMatch().CurrentSeat]) {
    if (!card->Visible() || card->Sliding) continue;
    card->x = n * step - scrollOffset_;
    ++n;
  }
}

void BoardPage::PinScreenPanels() {
  GameSprites& sp = sprites_;
  const double off = scrollOffset_;
  sp.LeftPortrait->x = 3 - off;
  sp.RightPortrait->x = 800 - off - sp.RightPortrait->width - 47;
  sp.LeftPanel->x = -off;
  sp.RightPanel->x = 800 - off - sp.RightPanel->width;
}

bool BoardPage::DrawOverlays(SDL_Surface* s) const {
  const MediaSet& media = media_;
  const Match& m = host_.GetMatch();
  bool drew = false;
  auto misc = [&](const char* name, int x, int y) {
    ImageCollection::Draw(s, media.IL_Misc.Find(name), x, y);
    drew = true;
  };
  // The large portrait with the player's name centred under it, so a win and a loss alike say
  // who won.
  auto bigPortrait = [&](int seat, int x, int y) {
    const int portrait = m.Player[seat].Portrait;
    int w = 100, h = 150;
    if (portrait >= 0 && static_cast<std::size_t>(portrait) < media.IL_PlayersBig.Count()) {
      const MediaItem& item = media.IL_PlayersBig.Item(portrait);
      ImageCollection::Draw(s, item, x, y);
      w = item.Width();
      h = item.Height();
    }
    const FittedText name = FitText(m.Player[seat].PlayerName, kWinnerNameWidth, kBold);
    DrawTextOutlined(s, x + (w - TextWidth(name.text, name.style)) / 2, y + h + 4, name.text,
                     kWhite, name.style);
    drew = true;
  };

  if (m.AwaitingTarget) misc("select_your_enemy", 320, 30);
  if (m.MatchOver && m.MatchWinner >= 0) {
    misc("winner", 345, 135);
    if (m.BattleType == BattleKind::Team && m.MatchWinnerMate > 0) {
      bigPortrait(m.MatchWinner, 290, 180);
      bigPortrait(m.MatchWinnerMate, 410, 180);
    } else {
      bigPortrait(m.MatchWinner, 350, 180);
    }
    misc("click_to_continue", 324, 60);
  }
  if (m.MatchOver && m.MatchWinner < 0) {
    misc("game_over", 320, 30);
    misc("click_to_continue", 324, 60);
  }
  if (inGameMenuOpen_) {
    ImageCollection::Draw(s, media.IL_Units.Find("game_options"), 280, 180);
    drew = true;
  }
  return drew;
}

bool BoardPage::DrawFromSceneLayer(SDL_Surface* s) const {
  // Any overlay lies between the backdrop and the ground: the ground layer's way then.
  const Match& m = host_.GetMatch();
  if (m.AwaitingTarget || m.MatchOver || inGameMenuOpen_) return false;
  const GameSprites& sp = sprites_;
  const std::vector<Sprite*>& list = sp.engine.DrawList();
  std::size_t end = 0;  // just after the last ground piece shown
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i]->Visible() &&
        std::find(sp.Ground.begin(), sp.Ground.end(), list[i]) != sp.Ground.end())
      end = i + 1;
  if (end == 0) return false;
  // The backdrop and every sprite up to the ground, in drawing order, as the engine paints them.
  std::vector<PictureLayer::Piece> pieces = {{&media_.IL_Buttons.Find("game_back"), 0, 0}};
  for (std::size_t i = 0; i < end; ++i) {
    const Sprite& sprite = *list[i];
    if (!sprite.Visible()) continue;
    const int sx = static_cast<int>(scrollOffset_ + sprite.x), sy = static_cast<int>(sprite.y);
    if (sx + sprite.width <= 0 || sy + sprite.height <= 0 || sx >= s->w || sy >= s->h) continue;
    Sprite::Painted painted;
    if (!sprite.PaintsOne(sx, sy, painted)) return false;
    if (painted.item) pieces.push_back({painted.item, painted.x, painted.y, painted.pattern});
  }
  if (!scene_.Draw(s, pieces)) return false;
  sp.engine.Draw(s, scrollOffset_, end, list.size());
  return true;
}

bool BoardPage::DrawFromGroundLayer(SDL_Surface* s) const {
  const GameSprites& sp = sprites_;
  const std::vector<Sprite*>& list = sp.engine.DrawList();
  auto place = [&](const Sprite& sprite) {
    return sprite.Extent(static_cast<int>(scrollOffset_ + sprite.x), static_cast<int>(sprite.y));
  };
  // The ground pieces shown, in drawing order; no other sprite may lie between them.
  std::vector<PictureLayer::Piece> pieces = {{&media_.IL_Buttons.Find("game_back"), 0, 0}};
  std::size_t first = list.size(), end = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Sprite* sprite = list[i];
    if (!sprite->Visible()) continue;
    const bool ground = std::find(sp.Ground.begin(), sp.Ground.end(), sprite) != sp.Ground.end();
    if (!ground) {
      if (first < list.size() && end == 0) end = i;  // the first sprite above the ground
      continue;
    }
    if (end != 0) return false;
    first = std::min(first, i);
    const auto* piece = static_cast<const ImageSprite*>(sprite);
    if (!piece->Picture()) continue;
    const SDL_Rect at = place(*piece);
    pieces.push_back({piece->Picture(), at.x, at.y, piece->pattern});
  }
  if (first == list.size() || !ground_.Draw(s, pieces)) return false;
  if (end == 0) end = list.size();
  // What lies between the backdrop and the ground is drawn over the layer, and the ground again
  // over it: where the ground shows it covers them, and elsewhere the layer holds the backdrop.
  DirtyRegion under;
  if (DrawOverlays(s)) under.AddAll();
  sp.engine.Draw(s, scrollOffset_, 0, first);
  for (std::size_t i = 0; i < first; ++i)
    if (list[i]->Visible()) under.Add(place(*list[i]));
  for (const SDL_Rect& r : under)
    for (std::size_t p = 1; p < pieces.size(); ++p)
      ImageCollection::DrawClipped(s, *pieces[p].item, pieces[p].x, pieces[p].y, pieces[p].pattern,
                                   r);
  sp.engine.Draw(s, scrollOffset_, end, list.size());
  return true;
}

void BoardPage::DrawBoardTexts(SDL_Surface* s) const {
  const Match& m = host_.GetMatch();
  const GameSprites& sp = sprites_;
  // Names stay on their portraits, clear of the counters and the message lines.
  const FittedText name = FitText(m.Player[m.CurrentSeat].PlayerName, sp.LeftPortrait->width - 4);
  DrawText(s, 5, 2, name.text, kWhite, name.style);
  DrawCounters(s, m, m.CurrentSeat, 128);
  if (sp.RightPortrait->Visible()) {
    const int shown = sp.RightPortrait->ShownSeat;
    if (shown >= 0 && shown < SeatSlots) {
      const FittedText right = FitText(m.Player[shown].PlayerName, sp.RightPortrait->width - 4);
      DrawText(s, 655, 2, right.text, kWhite, right.style);
      DrawCounters(s, m, shown, 778);
    }
  }
  for (int seat = 0; seat < m.SeatCount; ++seat) {
    if (m.Player[seat].Eliminated) continue;
    const int cx = CastleLabelX(seat);
    const std::string castle = std::to_string(m.Castle[seat].Height);
    // On the castle's stones while its roof stands above their row. A lower castle's roof (or
    // its portrait) reaches the row: the number goes on a shade that reads on any roof, just
    // above the portrait where the portrait crosses the row.
    const ButtonSprite& roof = *sp.CastleTop[seat];
    const PlayerSprite& portrait = *sp.Player[seat];
    const int labelHeight = TextHeight(kBold);
    const int portraitTop = static_cast<int>(portrait.y), rowBottom = kCastleLabelY + labelHeight;
    if (static_cast<int>(roof.y) + roof.height <= kCastleLabelY) {
      DrawText(s, cx + 35, kCastleLabelY, castle, kYellow, kBold);
    } else if (portraitTop >= rowBottom || portraitTop + portrait.height <= kCastleLabelY) {
      DrawTextOnShade(s, cx + 35, kCastleLabelY, castle, kYellow, kBold);
    } else {
      DrawTextOnShade(s, cx + 35, portraitTop - labelHeight - 1, castle, kYellow, kBold);
    }
    if (m.Wall[seat].Height > 0) {
      const std::string wall = std::to_string(m.Wall[seat].Height);
      DrawText(s, cx + 120, kCastleLabelY, wall, kYellow, kBold);
      DrawText(s, cx - 33, kCastleLabelY, wall, kYellow, kBold);
    }
  }
}

bool BoardPage::RibbonShown() const {
  const Match& m = host_.GetMatch();
  const bool help = helpPage_ >= 0 && static_cast<std::size_t>(helpPage_) < media_.IL_Help.Count();
  return help || m.MatchOver;
}

MessageArea BoardPage::MessageLinesArea() const {
  // Below the "Click to continue" ribbon while it shows, and above the typed chat line.
  MessageArea area;
  if (RibbonShown()) {
    area.top = kRibbonBottom + 4;
    area.bottom = area.top + 6 * 18;
  }
  if (!pointer_.ChatBuffer().empty()) area.bottom = std::min(area.bottom, kChatLineY - 2);
  return area;
}

void BoardPage::DrawTypedChatLine(SDL_Surface* s) const {
  const std::string& typed = pointer_.ChatBuffer();
  if (typed.empty()) return;
  // The prompt tells the player the keys go into a chat line; a long line wraps, and only its
  // last rows are kept above the hand.
  std::vector<std::string> rows = WrapText("> " + typed, s->w - 4, kTextBoard);
  const std::size_t room = 5;
  const std::size_t first = rows.size() > room ? rows.size() - room : 0;
  int y = kChatLineY;
  for (std::size_t i = first; i < rows.size(); ++i, y += 18)
    DrawTextOnShade(s, 2, y, rows[i], kWhite);
}

void BoardPage::DrawPlateText(SDL_Surface* s, const std::string& text, int y) const {
  const FittedText fitted = FitText(text, s->w - 2 * kFrameInset - 32, kBannerStyle);
  const int w = TextWidth(fitted.text, fitted.style);
  const int h = TextHeight(fitted.style);
  const int x = (s->w - w) / 2;
  const SDL_Rect plate{x - 14, y - 6, w + 28, h + 12};
  DimArea(s, plate);
  DimArea(s, plate);
  DrawOutline(s, plate.x, plate.y, plate.x + plate.w - 1, plate.y + plate.h - 1, kGold);
  DrawTextOutlined(s, x, y, fitted.text, kGold, fitted.style);
}

void BoardPage::DrawTurnBanner(SDL_Surface* s) const {
  if (bannerMs_ <= 0 || host_.GetMatch().MatchOver) return;
  DrawPlateText(s, BannerText(), kBannerY);
}

int BoardPage::WaitingSeconds() const {
  const Match& m = host_.GetMatch();
  if (host_.ScreenState() != Screen::Board || m.MatchOver || m.GameMode != PlayMode::Network)
    return 0;
  return host_.Net().HeldSeconds(m.CurrentSeat);
}

std::string BoardPage::WaitingText() const {
  const int seconds = WaitingSeconds();
  if (seconds <= 0) return {};
  return "Waiting for " + host_.GetMatch().Player[host_.GetMatch().CurrentSeat].PlayerName + ": " +
         std::to_string(seconds) + " s";
}

void BoardPage::DrawWaitingCountdown(SDL_Surface* s) const {
  // Where the turn banner stands: the held seat's turn is never this machine's.
  const std::string text = WaitingText();
  if (!text.empty()) DrawPlateText(s, text, kBannerY);
}

unsigned BoardPage::HoverMarks() const {
  const Match& m = host_.GetMatch();
  const GameSprites& sp = sprites_;
  const int mx = pointer_.MouseX(), my = pointer_.MouseY();
  unsigned marks = 0;
  for (int slot = 0; slot < HandSize; ++slot) {
    const CardSprite* card = sp.Hand[m.CurrentSeat][slot];
    if (IsMouseOver(*card, mx, my, scrollOffset_) && card->Visible() && !card->Sliding &&
        !inGameMenuOpen_)
      marks |= 1u << slot;
  }
  // The in-game menu takes the pointer: nothing under it is marked, End Turn included.
  const ButtonSprite* end = sp.EndTurnButton;
  if (IsMouseOver(*end, mx, my, scrollOffset_) && end->Visible() && !inGameMenuOpen_)
    marks |= kEndTurnMark;
  return marks;
}

BoardPage::PointerShown BoardPage::PointerNow() const {
  PointerShown now;
  now.marks = HoverMarks();
  if (host_.Settings().ShowTips) {
    now.tip = ResourceTip(pointer_.MouseX(), pointer_.MouseY());
    if (!now.tip.empty()) now.tipY = pointer_.MouseY();
  }
  const PlayerPic& right = *sprites_.RightPortrait;
  now.panel = right.Visible();
  now.panelSeat = right.ShownSeat;
  return now;
}

void BoardPage::PointerChanges(const PointerShown& before, const PointerShown& now,
                               const std::function<void(const SDL_Rect&)>& mark) const {
  const GameSprites& sp = sprites_;
  const bool tips = host_.Settings().ShowTips;
  const unsigned changed = before.marks ^ now.marks;
  for (int slot = 0; slot < HandSize; ++slot) {
    if (!(changed & (1u << slot))) continue;
    const CardSprite& card = *sp.Hand[host_.GetMatch().CurrentSeat][slot];
    const int x = static_cast<int>(card.x + scrollOffset_), y = static_cast<int>(card.y);
    mark(MarkedExtent(card, card.Extent(x, y)));
    if (tips) mark(TextOnShadeArea(kHandTipX, kHandTipY, kHandTip, kBold));
  }
  if (changed & kEndTurnMark) {
    const ButtonSprite& end = *sp.EndTurnButton;
    mark({static_cast<int>(end.x + scrollOffset_), static_cast<int>(end.y), end.width + 1,
          end.height + 1});
    if (tips) mark(TextOnShadeArea(EndTurnTipX(), kEndTurnTipY, kEndTurnTip, kBold));
  }
  if (before.tip != now.tip || before.tipY != now.tipY) {
    mark(TextOnShadeArea(kResourceTipX, before.tipY, before.tip, kBold));
    mark(TextOnShadeArea(kResourceTipX, now.tipY, now.tip, kBold));
  }
  if (before.panel != now.panel || before.panelSeat != now.panelSeat) {
    // The panel's frame and portrait, and the seat's name and counters written on it.
    SDL_Rect area{650, 0, 150, 160};
    for (const Sprite* s : {static_cast<const Sprite*>(sp.RightPanel),
                            static_cast<const Sprite*>(sp.RightPortrait)}) {
      const SDL_Rect r = s->Extent(static_cast<int>(s->x + scrollOffset_), static_cast<int>(s->y));
      SDL_UnionRect(&area, &r, &area);
    }
    mark(area);
  }
}

SDL_Rect BoardPage::MarkedExtent(const Sprite& sprite, const SDL_Rect& painted) const {
  const auto* card = dynamic_cast<const CardSprite*>(&sprite);
  if (!card) return painted;
  // A card in hand may be covered by the card back and, under the pointer, outlined two pixels
  // around (the outline's right and bottom lines lie one pixel further out). Its face is painted
  // from its top-left corner, so `painted` says where the card was or is.
  const MediaItem& back = media_.IL_Misc.Find("blank_card");
  const int x = painted.x, y = painted.y;
  const SDL_Rect outline{x - 2, y - 2, card->width + 5, card->height + 5};
  const SDL_Rect backRect{x, y, back.Width(), back.Height()};
  SDL_Rect all;
  SDL_UnionRect(&painted, &outline, &all);
  SDL_UnionRect(&all, &backRect, &all);
  return all;
}

int BoardPage::CastleLabelX(int seat) const {
  return static_cast<int>(sprites_.Castle[seat]->x + scrollOffset_);
}

void BoardPage::DrawHandMarks(SDL_Surface* s) const {
  const Match& m = host_.GetMatch();
  const GameSprites& sp = sprites_;
  const MediaSet& media = media_;
  const unsigned marks = HoverMarks();
  const MediaItem& cardBack = media.IL_Misc.Find("blank_card");
  const net::NetState& net = host_.Net().Net();
  for (int slot = 0; slot < HandSize; ++slot) {
    CardSprite* card = sp.Hand[m.CurrentSeat][slot];
    const Card& c = card->Held();
    const bool visible = card->Visible();
    auto screenX = [&] { return static_cast<int>(card->x + scrollOffset_); };
    auto screenY = [&] { return static_cast<int>(card->y); };
    // A card that cannot be paid for is dimmed evenly, so its name, costs and effect stay
    // readable.
    if (visible && c.Locked) DimArea(s, {screenX(), screenY(), card->width, card->height});
    // Only the machine that plays the current seat sees its cards; the computer's never show.
    const bool hidden =
        m.Player[m.CurrentSeat].Computer ||
        (!c.SlotEmpty && NetworkMatch(net) && !revealHands_ && net.LocalSeat != m.CurrentSeat) ||
        c.AwaitingDeal;  // the slot waits for the card the host deals
    if (visible && hidden) ImageCollection::Draw(s, cardBack, screenX(), screenY());
    if (marks & (1u << slot)) {
      if (host_.Settings().ShowTips)
        DrawTextOnShade(s, kHandTipX, kHandTipY, kHandTip, kTipBlue, kBold);
      const int x = screenX(), y = screenY(), w = card->width, h = card->height;
      DrawOutline(s, x - 1, y - 1, x + w + 1, y + h + 1, kGreen);
      DrawOutline(s, x - 2, y - 2, x + w + 2, y + h + 2, kGreen);
    }
  }
  const ButtonSprite* end = sp.EndTurnButton;
  if (marks & kEndTurnMark) {
    // Right-aligned inside the frame, above the button.
    if (host_.Settings().ShowTips)
      DrawTextOnShade(s, EndTurnTipX(), kEndTurnTipY, kEndTurnTip, kTipRed, kBold);
    const int x = static_cast<int>(end->x + scrollOffset_), y = static_cast<int>(end->y);
    DrawOutline(s, x, y, x + end->width, y + end->height, kRed);
    DrawOutline(s, x + 1, y + 1, x + end->width - 1, y + end->height - 1, kRed);
  }
}

void BoardPage::StepSlides() {
  for (CardSprite* card : sprites_.Hand[host_.GetMatch().CurrentSeat])
    if (card->Sliding && card->Visible()) SlideStep(*card);
}

void BoardPage::StepFlyingCard() {
  FlyingCardState& f = flyingCard_;
  // The card that decided the match does not fly on over the winner or game-over overlay.
  if (host_.GetMatch().MatchOver) f.CardId = -1;
  if (f.CardId < 0) return;
  f.MoveCount += 1;
  if (f.MoveCount < f.MoveFrames) {
    f.X += static_cast<int>(f.StepX);
    f.Y += static_cast<int>(f.StepY);
    f.Right = f.X + sprites_.CardWidth();
    f.Bottom = f.Y + sprites_.CardHeight();
  } else if (f.HoldCount < f.HoldFrames) {
    f.HoldCount += 1;
  } else {
    f.HoldCount = 0;
    f.MoveCount = 0;
    f.CardId = -1;
  }
}

const MediaItem* BoardPage::FlyingCardPicture() const {
  const FlyingCardState& f = flyingCard_;
  const ImageCollection& cards = media_.IL_Cards;
  if (f.CardId < 0 || static_cast<std::size_t>(f.CardId) >= cards.Count()) return nullptr;
  return &cards.Item(static_cast<std::size_t>(f.CardId));
}

std::optional<SDL_Rect> BoardPage::FlyingCardExtent() const {
  const MediaItem* card = FlyingCardPicture();
  if (!card) return std::nullopt;
  return SDL_Rect{flyingCard_.X, flyingCard_.Y, card->Width(), card->Height()};
}

void BoardPage::DrawFlyingCard(SDL_Surface* s) const {
  if (const MediaItem* card = FlyingCardPicture())
    ImageCollection::Draw(s, *card, flyingCard_.X, flyingCard_.Y);
}

void BoardPage::Update(int lagCount) {
  // What stops moving in this update is laid out in its place by the next (a slide's last
  // pixels, the endless row's wrap after the last scroll step).
  settling_ = Moving();
  const Match& m = host_.GetMatch();
  if (m.SeatCount > 2 && !m.MatchOver && !inGameMenuOpen_) {
    if (host_.Settings().ISS) {
      WrapBoard();
    } else {
      KeepBoundedRow();
    }
    ScrollStep(0);
  }
  LayOutHand();
  PinScreenPanels();
  StepSlides();
  StepFlyingCard();
  if (bannerMs_ > 0) bannerMs_ = std::max(0, bannerMs_ - 10 * std::max(1, lagCount));
}

bool BoardPage::Moving() const {
  const Match& m = host_.GetMatch();
  if (flyingCard_.CardId >= 0 || bannerMs_ > 0) return true;
  for (const CardSprite* card : sprites_.Hand[m.CurrentSeat])
    if (card->Sliding && card->Visible()) return true;
  // The pointer in an edge zone, or the row still coasting: the step Update would take.
  if (m.SeatCount > 2 && !m.MatchOver && !inGameMenuOpen_) {
    const ScrollResult r = ComputeScrollStep(scrollOffset_, scrollVelocity_, 0, pointer_.MouseX(),
                                             host_.Settings().ISS, m.SeatCount);
    return r.offset != scrollOffset_ || r.velocity != scrollVelocity_;
  }
  return false;
}

uint64_t BoardPage::NextChangeMs(uint64_t nowMs) const {
  if (Moving() || settling_) return kEveryFrame;
  if (WaitingSeconds() <= 0) return kNoDeadline;
  // A held seat's countdown changes when its next whole second is used up. Once the hold has
  // run out, the session's own deadline lets the seat go and that wakes the loop.
  const uint64_t endMs = host_.Net().HeldUntilMs(host_.GetMatch().CurrentSeat);
  if (endMs <= nowMs) return kNoDeadline;
  return nowMs + (endMs - nowMs - 1) % 1000 + 1;
}

void BoardPage::Draw(SDL_Surface* s) const {
  const MediaSet& media = media_;
  if (!DrawFromSceneLayer(s) && !DrawFromGroundLayer(s)) {
    ImageCollection::Draw(s, media.IL_Buttons.Find("game_back"), 0, 0);
    DrawOverlays(s);
    DrawSprites(s, sprites_, scrollOffset_);
  }
  DrawBoardTexts(s);
  DrawHandMarks(s);
  DrawFlyingCard(s);
  if (host_.Settings().ShowTips) {
    const int mx = pointer_.MouseX(), my = pointer_.MouseY();
    DrawTextOnShade(s, kResourceTipX, my, ResourceTip(mx, my), kTipBlue, kBold);
  }
  if (helpPage_ >= 0 && static_cast<std::size_t>(helpPage_) < media.IL_Help.Count()) {
    ImageCollection::Draw(s, media.IL_Help.Item(helpPage_), 234, 95);
    ImageCollection::Draw(s, media.IL_Misc.Find("click_to_continue"), 324, 60);
  }
  // Over the help page too: what others say and what is typed are never hidden.
  DrawMessageLines(s, host_.MessageLines(), MessageLinesArea());
  DrawTypedChatLine(s);
  DrawTurnBanner(s);
  DrawWaitingCountdown(s);
}

}  // namespace vlm
