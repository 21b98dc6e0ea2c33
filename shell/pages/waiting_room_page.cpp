#include "shell/pages/waiting_room_page.h"

#include <algorithm>
#include <string>

#include "media/collection.h"
#include "media/dim.h"
#include "media/media_set.h"
#include "net/net_session.h"
#include "platform/cues.h"
#include "platform/text.h"
#include "platform/text_fit.h"
#include "profiles/screen_codes.h"
#include "rules/match.h"
#include "shell/main_network_setup.h"
#include "shell/pages/page_drawing.h"
#include "shell/pages/page_host.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

namespace {

constexpr int kPanelW = 170, kPanelH = 240, kPanelGap = 16, kPanelTop = 200;
constexpr int kMarkSize = 20;
constexpr TextStyle kTitleStyle{26, true, Face::Serif};
constexpr TextStyle kNameStyle{15, true, Face::Sans};
constexpr TextStyle kSmallStyle{12, false, Face::Sans};
constexpr SDL_Color kConnected{150, 230, 150, 255};
constexpr SDL_Color kWaiting{205, 200, 210, 255};
constexpr SDL_Color kHeld{255, 190, 120, 255};  // amber: the seat waits for its player
constexpr SDL_Color kGrey{120, 110, 130, 255};
constexpr SDL_Color kMarkFill{140, 28, 28, 255};
constexpr SDL_Color kMarkHover{210, 50, 40, 255};

// A darkened plate with a gold edge, the look of the banner and the panels.
void DrawPlate(SDL_Surface* s, const SDL_Rect& r, SDL_Color edge) {
  DimArea(s, r);
  DimArea(s, r);
  DrawOutline(s, r.x, r.y, r.x + r.w - 1, r.y + r.h - 1, edge);
}

void DrawCentred(SDL_Surface* s, int centreX, int y, const std::string& text, SDL_Color color,
                 const TextStyle& style, int maxWidth) {
  const FittedText fitted = FitText(text, maxWidth, style);
  DrawTextOutlined(s, centreX - TextWidth(fitted.text, fitted.style) / 2, y, fitted.text, color,
                   fitted.style);
}

bool Inside(const SDL_Rect& r, int x, int y) {
  const SDL_Point p{x, y};
  return r.w > 0 && SDL_PointInRect(&p, &r);
}

}  // namespace

WaitingRoomPage::WaitingRoomPage(PageHost& host, const PageParts& parts)
    : MenuPage(host, parts, {parts.sprites.WaitingBack}, {parts.sprites.WaitingBack}),
      back_(parts.sprites.WaitingBack) {}

void WaitingRoomPage::Show(bool on) {
  MenuPage::Show(on);
  if (!on) return;
  seen_.fill({});
  removed_ = -1;
}

bool WaitingRoomPage::Hosting() const {
  return host_.Net().Listening();
}

bool WaitingRoomPage::Held(int seat) const {
  return host_.Net().HeldSeconds(seat) > 0;
}

std::string WaitingRoomPage::SeatState(int seat) const {
  const PlayerRecord& p = host_.GetMatch().Player[seat];
  if (!p.Connected && Held(seat)) return "held for " + p.PlayerName;
  if (!p.Connected) return "waiting for a player";
  if (p.PlayerName.empty()) return "joining...";  // connected, its name not yet announced
  return "connected";
}

std::string WaitingRoomPage::BattleLine() const {
  const Match& m = host_.GetMatch();
  std::string battle = "Duel";
  if (m.SeatCount > 2) {
    battle = m.BattleType == BattleKind::Team    ? "Team battle"
             : m.BattleType == BattleKind::Cycle ? "Cycle"
                                                 : "War";
  }
  int free = 0;
  for (int s = 0; s < m.SeatCount; ++s) free += m.Player[s].Connected || Held(s) ? 0 : 1;
  const std::string seats = free == 0   ? "every seat taken"
                            : free == 1 ? "1 seat free"
                                        : std::to_string(free) + " seats free";
  return battle + ", " + std::to_string(m.SeatCount) + " players: " + seats;
}

SDL_Rect WaitingRoomPage::SeatPanel(int seat) const {
  const int n = host_.GetMatch().SeatCount;
  const int total = n * kPanelW + (n - 1) * kPanelGap;
  return {(800 - total) / 2 + seat * (kPanelW + kPanelGap), kPanelTop, kPanelW, kPanelH};
}

SDL_Rect WaitingRoomPage::RemoveMark(int seat) const {
  const Match& m = host_.GetMatch();
  if (!Hosting() || seat <= 0 || seat >= m.SeatCount || !m.Player[seat].Connected) return {};
  const SDL_Rect panel = SeatPanel(seat);
  return {panel.x + panel.w - kMarkSize - 6, panel.y + 6, kMarkSize, kMarkSize};
}

void WaitingRoomPage::Click(int /*x*/, int /*y*/) {
  const int mx = pointer_.MouseX(), my = pointer_.MouseY();
  for (int s = 1; s < host_.GetMatch().SeatCount; ++s) {
    if (!Inside(RemoveMark(s), mx, my)) continue;
    if (host_.RemoveSeat(s)) {
      removed_ = s;
      cues_.SetClickSound(cue::SoftClick);
    }
    return;
  }
  if (!Over(back_)) return;
  Show(false);
  host_.ShowPage(Screen::Title);
  host_.Ask(PageRequest::StopOffering);  // a host stops offering the game
  host_.Ask(PageRequest::LeaveNetworkGame);
  cues_.SetClickSound(cue::SoftClick);
}

void WaitingRoomPage::Hover(int x, int y) {
  MenuPage::Hover(x, y);
  const int mx = pointer_.MouseX(), my = pointer_.MouseY();
  for (int s = 1; s < host_.GetMatch().SeatCount; ++s)
    if (Inside(RemoveMark(s), mx, my)) pointer_.SetHandCursor(true);
}

void WaitingRoomPage::NoteDepartures() {
  const Match& m = host_.GetMatch();
  for (int s = 0; s < m.SeatCount; ++s) {
    const PlayerRecord& p = m.Player[s];
    const std::string now = p.Connected ? p.PlayerName : std::string();
    if (!seen_[s].empty() && now != seen_[s]) {
      host_.AddChatLine(s == removed_ ? "You removed " + seen_[s] + " from the game"
                                      : seen_[s] + " has left the game");
      if (s == removed_) removed_ = -1;
    }
    seen_[s] = now;
  }
}

void WaitingRoomPage::Update(int lagCount) {
  NoteDepartures();
  MenuPage::Update(lagCount);
}

void WaitingRoomPage::DrawSeat(SDL_Surface* s, int seat) const {
  const Match& m = host_.GetMatch();
  const PlayerRecord& p = m.Player[seat];
  const SDL_Rect panel = SeatPanel(seat);
  const int mid = panel.x + panel.w / 2;
  const bool own = seat == host_.Net().Net().LocalSeat;
  DrawPlate(s, panel, own ? kWhite : kGold);
  const std::string label = "Seat " + std::to_string(seat + 1) + (own ? " - you" : "");
  DrawCentred(s, mid, panel.y + 8, label, kGold, kSmallStyle, panel.w - 2 * kMarkSize - 16);

  const SDL_Rect picture{mid - 50, panel.y + 30, 100, 150};
  const ImageCollection& big = media_.IL_PlayersBig;
  const bool held = !p.Connected && Held(seat);
  const bool portrait = (p.Connected || held) && p.Portrait >= 0 &&
                        static_cast<std::size_t>(p.Portrait) < big.Count();
  if (portrait) {
    ImageCollection::Draw(s, big.Item(static_cast<std::size_t>(p.Portrait)), picture.x, picture.y);
    if (held) DimArea(s, picture);  // away for now: the seat waits for its player
  } else {
    // An empty seat: a dark niche with a question mark.
    DimArea(s, picture);
    DrawCentred(s, mid, picture.y + 52, "?", kGrey, kTitleStyle, picture.w);
  }
  DrawOutline(s, picture.x - 1, picture.y - 1, picture.x + picture.w, picture.y + picture.h, kGold);

  const int textW = panel.w - 12;
  if ((p.Connected || held) && !p.PlayerName.empty())
    DrawCentred(s, mid, panel.y + 188, p.PlayerName, kWhite, kNameStyle, textW);
  const std::string state = SeatState(seat);
  const SDL_Color stateColor = held ? kHeld : state == "connected" ? kConnected : kWaiting;
  DrawCentred(s, mid, panel.y + 212, state, stateColor, kSmallStyle, textW);

  const SDL_Rect mark = RemoveMark(seat);
  if (mark.w > 0) {
    const bool hot = Inside(mark, pointer_.MouseX(), pointer_.MouseY());
    FillArea(s, mark.x, mark.y, mark.x + mark.w - 1, mark.y + mark.h - 1,
             hot ? kMarkHover : kMarkFill);
    DrawOutline(s, mark.x, mark.y, mark.x + mark.w - 1, mark.y + mark.h - 1, kGold);
    const TextStyle cross{16, true, Face::Sans};
    const char* x = "\u00d7";
    DrawText(s, mark.x + (mark.w - TextWidth(x, cross)) / 2,
             mark.y + (mark.h - TextHeight(cross)) / 2, x, kWhite, cross);
    if (hot) {
      const std::string tip = "Remove " + p.PlayerName + " from the game";
      const FittedText fitted = FitText(tip, 800 - 2 * kFrameInset - 8, kTextBoard);
      const int w = TextWidth(fitted.text, fitted.style);
      const int x0 = std::clamp(mid - w / 2, kFrameInset + 2, 800 - kFrameInset - 2 - w);
      DrawTextOnShade(s, x0, panel.y + panel.h + 6, fitted.text, kWhite, fitted.style);
    }
  }
}

uint64_t WaitingRoomPage::PointerLook() const {
  // The remove mark under the pointer is lit and its tip shown.
  const int mx = pointer_.MouseX(), my = pointer_.MouseY();
  uint64_t look = 0;
  for (int s = 0; s < host_.GetMatch().SeatCount; ++s)
    if (RemoveMark(s).w > 0 && Inside(RemoveMark(s), mx, my)) look |= 1u << s;
  return look;
}

void WaitingRoomPage::Draw(SDL_Surface* surface) const {
  DrawBackground(surface);
  const Match& m = host_.GetMatch();
  const std::string title =
      !sessionName_.empty() ? sessionName_
      : Hosting()           ? std::string("Your game")
                  : "Game at " + (hostAddress_.empty() ? std::string("the host") : hostAddress_);
  const int width = 800 - 2 * kFrameInset - 40;
  DrawCentred(surface, 400, 126, title, kGold, kTitleStyle, width);
  DrawCentred(surface, 400, 164, BattleLine(), kWhite, kTextBoard, width);
  for (int s = 0; s < m.SeatCount; ++s) DrawSeat(surface, s);
  const std::string hint = Hosting() ? "The match begins when every seat is taken."
                                     : "The match begins when the host's seats are all taken.";
  DrawCentred(surface, 400, kPanelTop + kPanelH + 32, hint, kWaiting, kTextBoard, width);
  // A host without the lobby: the address to read out to the others.
  const std::string address = host_.DirectAddressLine();
  if (!address.empty())
    DrawCentred(surface, 400, kPanelTop + kPanelH + 54, address, kGold, kTextBoard, width);
  DrawFramedMessageLines(surface, host_.MessageLines());
  DrawButtons(surface);
}

}  // namespace vlm
