// The joining machine's side: announcing its player, following the host's set-up and applying
// everything the host sends.
#include <algorithm>
#include <cctype>
#include <string>

#include "net/session.h"
#include "net/session_internal.h"
#include "net/wire.h"
#include "rules/catalogue.h"
#include "rules/match.h"

namespace vlm::net {

namespace {

bool Contains(std::string text, const std::string& lowerWord) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text.find(lowerWord) != std::string::npos;
}

}  // namespace

void NetSession::Join(const std::string& ip, int maxPlayers, const std::string& gameType) {
  // A new session starts from a clean state, whatever the last one left behind.
  allSeatsJoined_ = false;
  match_.MatchStarted = false;
  unechoedPlays_ = unechoedDiscards_ = unechoedEnds_ = 0;
  match_.DealsItself = true;  // until the host's set-up has arrived
  client_.SetConnected(false);
  client_.SetHost(ip);
  client_.SetPort(port_);
  client_.SetConnected(true);
  match_.SeatCount = std::clamp(maxPlayers, 2, SeatSlots);
  if (Contains(gameType, "team")) {
    match_.BattleType = TBattleType::Team;
  } else if (Contains(gameType, "cycle")) {
    match_.BattleType = TBattleType::Cycle;
  } else {
    match_.BattleType = TBattleType::War;
  }
}

void NetSession::ClientConnectedToHost() {
  match_.NetConnected = true;
  client_.Send(Message("IMG", match_.Player[0].Portrait));
  client_.Send(Message("NAM", match_.Player[0].PlayerName));
}

void NetSession::HostRead(const std::string& block) {
  const bool wasJoined = allSeatsJoined_;
  for (const std::string& item : CutItems(block)) {
    if (!ClientItem(item)) break;
    if (!client_.Connected()) return;  // this machine has left: the rest is not its business
  }
  if (!allSeatsJoined_) match_.RefreshPlayable(match_.Player[0], false);
  if (allSeatsJoined_ && !wasJoined) shell_.ShowBoardFromWaitingRoom();
}

void NetSession::HostLeft() {
  client_.SetConnected(false);
  match_.NetConnected = false;
  shell_.LeaveToMainMenu();
  allSeatsJoined_ = false;
  match_.MatchStarted = false;
  match_.DealsItself = true;
}

bool NetSession::ClientItem(const std::string& item) {
  const Item read = ReadItem(item);
  const std::string& code = read.Code;
  const std::string& payload = read.Payload;
  const int s = SeatOf(payload);
  const std::string body = BodyOf(payload);
  const bool seatKnown = s >= 0 && s < match_.SeatCount;
  Match& m = match_;
  // A payload that must be a number and is none drops the rest of the read.
  auto number = [&](const std::string& text) -> std::optional<int> {
    std::optional<int> n = ParseNumber(text);
    if (!n) shell_.ShowError(NotANumberText(text));
    return n;
  };
  auto inSeats = [&](int n) { return n >= 0 && n < m.SeatCount; };
  auto inHand = [](int n) { return n >= 0 && n < HandSize; };

  if (code == "NAM") {
    if (seatKnown) m.Player[s].PlayerName = body;
  } else if (code == "IMG") {
    const std::optional<int> n = number(body);
    if (!n) return false;
    if (seatKnown) {
      m.Player[s].Portrait = *n;
      if (s == 0) shell_.ShowLargePortrait(*n);
    }
  } else if (code == "PTM") {
    if (seatKnown && (body == "0" || body == "1")) {
      m.Player[s].Team = static_cast<std::uint8_t>(body[0] - '0');
      m.CastleTop[s] = body[0] - '0';  // 0 "blue_top", 1 "red_top"
    }
  } else if (code == "CRD") {
    const int k = body.empty() ? -1 : (body[0] >= '0' && body[0] <= '9' ? body[0] - '0' : -1);
    const std::optional<int> id = number(body.empty() ? body : body.substr(1));
    if (!id) return false;
    if (seatKnown && inHand(k) && *id >= 0 && *id < CatalogueSize) {
      m.AssignCard(s, k, *id);
    }
  } else if (code == "MSG") {
    const std::string text = UnescapeChat(body);
    if (seatKnown && s != m.LocalSeat) shell_.AddChatLine(m.Player[s].PlayerName + ": " + text);
    if (text == kRevealCode && !revealHands_) {
      revealHands_ = true;
      shell_.RevealHands();
    }
  } else if (code == "PLC" || code == "SOP" || code == "DSC" || code == "PCO" || code == "PDI" ||
             code == "ETR" || code == "OKD" || code == "PCN" || code == "PIN" || code == "KIL") {
    const std::optional<int> n = number(payload);
    if (!n) return false;
    const int v = *n;
    // The host relays only what its rules accepted; this machine's rules apply it for the
    // current seat through the same door.
    const int acting = m.CurrentSeat;
    auto takeBack = [&] {
      // A card that waited for a target was taken back on the sender's machine.
      if (m.AwaitingTarget) m.Apply({ActionKind::TakeBack, acting, 0});
    };
    if (code == "PLC" || code == "SOP") {
      if (unechoedPlays_ > 0) --unechoedPlays_;  // only the current seat plays: it is ours
    }
    if (code == "PLC") {
      takeBack();
      m.Apply({ActionKind::PlaySlot, acting, v});
    } else if (code == "SOP") {
      m.Apply({ActionKind::ChooseTarget, acting, v});
    } else if (code == "DSC") {
      if (unechoedDiscards_ > 0) {
        --unechoedDiscards_;  // this machine's own discard, applied when it was made
      } else {
        takeBack();
        m.Apply({ActionKind::DiscardSlot, acting, v});
      }
    } else if (code == "PCO" || code == "PDI") {
      if (v >= 0 && v < SeatSlots) m.Player[v].Connected = code == "PCO";
    } else if (code == "ETR") {
      unechoedPlays_ = 0;  // whatever was not echoed before a turn ended never will be
      if (v == m.LocalSeat) {
        // The echo of this machine's own end of turn; its discards have all come back before it.
        if (unechoedEnds_ > 0) --unechoedEnds_;
        unechoedDiscards_ = 0;
      } else {
        m.Apply({ActionKind::EndTurn, acting, v});
      }
    } else if (code == "OKD") {
      if (v == m.LocalSeat) {
        client_.SetConnected(false);
        match_.NetConnected = false;
        allSeatsJoined_ = false;
        m.MatchStarted = false;
        m.DealsItself = true;
        if (!m.MatchOver) shell_.LeaveToMainMenu();
      }
    } else if (code == "PCN") {
      // Only before the set-up: in a running match a new count would leave seats that play
      // (this machine's own, the current one) outside the match.
      if (!allSeatsJoined_ && v >= 2 && v <= SeatSlots) m.SeatCount = v;
    } else if (code == "PIN") {
      // The host tells a seat number once; it moves a player to another seat (a rearranged
      // Team battle) only before its set-up ends with "CON". Seat 0 is always the host's.
      if (inSeats(v) && (m.LocalSeat <= 0 || (!allSeatsJoined_ && v > 0))) m.LocalSeat = v;
    } else if (code == "KIL") {
      if (v == 0) {
        HostLeft();
      } else if (inSeats(v)) {
        if (!m.Player[v].Eliminated) m.EliminateSeat(v, true);
        m.EvaluateMatchEnd();
        if (v == m.CurrentSeat) m.NextTurn();
      }
    }
  } else if (code == "CON") {
    allSeatsJoined_ = true;
    match_.DealsItself = false;  // from now on the host deals every draw
  }
  return true;
}

}  // namespace vlm::net
