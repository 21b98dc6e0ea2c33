// The joining machine's side: announcing its player, following the host's set-up and applying
// everything the host sends, as long as it makes sense.
#include <algorithm>
#include <cctype>
#include <string>

#include "net/game_type.h"
#include "net/net_session.h"
#include "net/net_session_internal.h"
#include "rules/catalogue.h"
#include "rules/match.h"

namespace vlm::net {

void NetSession::Join(const std::string& ip, int maxPlayers, const std::string& gameType,
                      const std::string& password) {
  // A new session starts from a clean state, whatever the last one left behind.
  LeftSession();
  joinPassword_ = password;
  seatToken_.clear();
  // Joined by address: the host tells the seat count as it seats this machine; until then any
  // seat the host names may be in the match.
  seatsFromHost_ = maxPlayers <= 0;
  if (seatsFromHost_) maxPlayers = SeatSlots;
  joinedSeatCount_ = std::clamp(maxPlayers, 2, SeatSlots);
  match_.Seat(JoiningSetup(match_.Setup(), maxPlayers, gameType));
  Enter(ClientPhase::Connecting);
  client_.SetHost(ip);
  client_.SetPort(port_);
  client_.SetConnected(true);
}

MatchSetup JoiningSetup(MatchSetup setup, int maxPlayers, const std::string& gameType) {
  setup.Mode = PlayMode::Network;
  setup.SeatCount = std::clamp(maxPlayers, 2, SeatSlots);
  setup.Battle = BattleOfGameType(gameType);
  setup.DealsItself = true;
  return setup;
}

void NetSession::ClientConnectedToHost() {
  reachedHost_ = true;
  PublishToMatch();
  if (rejoining_) {
    SendToHost({WireCode::Rejoin, rejoinTicket_.seat, -1, 0, rejoinTicket_.token});
    return;
  }
  // With a password, the player is announced once the host has taken the answer.
  if (!joinPassword_.empty()) return;
  SendToHost({WireCode::Portrait, -1, -1, match_.Player[0].Portrait, {}});
  SendToHost({WireCode::Name, -1, -1, 0, match_.Player[0].PlayerName});
}

void NetSession::HostRead(const std::string& block) {
  const bool wasRunning = clientPhase_ == ClientPhase::Running;
  for (const std::string& item : hostReader_.Feed(block)) {
    const Decoded d = Decode(item, Sender::Host);
    if (d.Error == WireError::NotANumber) return CannotFollow();
    if (d.Error != WireError::None) continue;
    if (!ClientItem(d.Message)) return;  // this machine has left: the rest is not its business
  }
  if (hostReader_.Failed()) return CannotFollow();
  if (clientPhase_ == ClientPhase::Running && !wasRunning) shell_.ShowBoardFromWaitingRoom();
  if (resumePending_) {
    resumePending_ = false;  // a rejoin: the board first, then the match as it stands
    shell_.MatchResumed();
  }
  WithdrawTicketIfDone();
}

void NetSession::LeftSession() {
  Enter(ClientPhase::Idle);
  client_.SetConnected(false);  // its event finds the session idle
  hostReader_.Reset();
  reachedHost_ = false;
}

void NetSession::AbandonJoin() {
  SendLeave();
  client_.SetConnected(false);  // its event leaves the session, as a lost host would
  if (clientPhase_ != ClientPhase::Idle) LeftSession();
}

void NetSession::HostGone(const char* line) {
  if (clientPhase_ == ClientPhase::Idle) return;
  const bool leaving = clientPhase_ == ClientPhase::Leaving;
  const bool reached = reachedHost_;
  LeftSession();
  if (!reached) return;  // a failed join is told by JoinFailed, which goes back itself
  if (match_.MatchOver && leaving) return;  // the score view is up already
  shell_.LeaveToMainMenu();
  if (!leaving) shell_.AddChatLine(line);  // after the board, which clears the lines
}

void NetSession::CannotFollow() {
  LeftSession();
  shell_.LeaveToMainMenu();
  shell_.AddChatLine(kCannotFollowLine);
}

bool NetSession::RefuseItem() {
  CannotFollow();
  return false;
}

bool NetSession::ClientProofItem(const WireMessage& m) {
  if (clientPhase_ != ClientPhase::Connecting && clientPhase_ != ClientPhase::Seated) return true;
  if (m.Code == WireCode::Challenge) {
    if (!joinPassword_.empty() && proof_.Answer) {
      SendToHost({WireCode::ChallengeAnswer, -1, -1, 0, proof_.Answer(joinPassword_, m.Text)});
      return true;
    }
    // Nothing to answer with: this game needs a password.
    LeftSession();
    shell_.PasswordAnswered(kNeedsPasswordText);
    return false;
  }
  if (m.Number == 0) {
    if (joinPassword_.empty()) return true;  // taken without being asked: nothing to do
    joinPassword_.clear();
    shell_.PasswordAnswered({});
    SendToHost({WireCode::Portrait, -1, -1, match_.Player[0].Portrait, {}});
    SendToHost({WireCode::Name, -1, -1, 0, match_.Player[0].PlayerName});
    return true;
  }
  LeftSession();
  shell_.PasswordAnswered(m.Number == 2 ? kTooManyTriesText : kWrongPasswordText);
  return false;
}

bool NetSession::InJoinedMatch(int seat) const {
  return seat >= 0 && seat < joinedSeatCount_;
}

// Each wire code that needs more than the match's own door has its handler; everything else is
// the match's (ClientMatchItem).
bool NetSession::ClientItem(const WireMessage& m) {
  using Handler = bool (NetSession::*)(const WireMessage&);
  struct Route {
    WireCode code;
    Handler handler;
  };
  static constexpr Route kRoutes[] = {
      {WireCode::Challenge, &NetSession::ClientProofItem},
      {WireCode::PasswordVerdict, &NetSession::ClientProofItem},
      {WireCode::Leave, &NetSession::ClientLeaveItem},
      {WireCode::LeaveConfirmed, &NetSession::ClientLeaveConfirmedItem},
      {WireCode::Chat, &NetSession::ClientChatItem},
      {WireCode::Notice, &NetSession::ClientNoticeItem},
      {WireCode::Digest, &NetSession::DigestItem},
      {WireCode::Snapshot, &NetSession::ClientSnapshotItem},
      {WireCode::SeatHeld, &NetSession::SeatHeldItem},
      {WireCode::SeatToken, &NetSession::SeatTokenItem},
      {WireCode::RejoinRefused, &NetSession::RejoinRefusedItem},
      {WireCode::Name, &NetSession::ClientSeatItem},
      {WireCode::Portrait, &NetSession::ClientSeatItem},
      {WireCode::Team, &NetSession::ClientSeatItem},
      {WireCode::SeatTaken, &NetSession::ClientSeatItem},
      {WireCode::SeatFree, &NetSession::ClientSeatItem},
  };
  for (const Route& route : kRoutes) {
    if (route.code == m.Code) return (this->*route.handler)(m);
  }
  return ClientMatchItem(m);
}

bool NetSession::ClientLeaveItem(const WireMessage& m) {
  Match& match = match_;
  const int v = m.Number;
  if (v == 0) {
    WithdrawTicket();  // the host ended the match: nothing to come back to
    HostGone(kHostEndedLine);
    return false;
  }
  if (!InJoinedMatch(v)) return RefuseItem();
  if (clientPhase_ == ClientPhase::Leaving) return true;
  // Through the door: out, the match decided by it, its own turn passed on (before the
  // set-up runs the current seat is the host's, whose departure is "KIL:0"). A client never
  // makes the fall heard: its match has not "started".
  if (clientPhase_ == ClientPhase::Running && !match.MatchOver && !match.Player[v].Eliminated &&
      v != localSeat_)
    shell_.AddChatLine(LeftGameLine(match.Player[v].PlayerName));
  heldUntilMs_[v] = 0;
  match.Apply({ActionKind::Leave, v, 0});
  return true;
}

bool NetSession::ClientLeaveConfirmedItem(const WireMessage& m) {
  if (m.Number != localSeat_) return true;  // another seat's departure
  WithdrawTicket();
  if (clientPhase_ == ClientPhase::Seated) shell_.SeatGivenUp();
  LeftSession();
  if (!match_.MatchOver) shell_.LeaveToMainMenu();
  return false;
}

bool NetSession::ClientChatItem(const WireMessage& m) {
  if (!InJoinedMatch(m.Seat)) return RefuseItem();
  if (m.Seat != localSeat_) shell_.AddChatLine(match_.Player[m.Seat].PlayerName + ": " + m.Text);
  if (m.Text == kRevealCode && !revealHands_) {
    revealHands_ = true;
    shell_.RevealHands();
  }
  return true;
}

bool NetSession::ClientNoticeItem(const WireMessage& m) {
  shell_.AddChatLine(m.Text);
  return true;
}

bool NetSession::ClientSnapshotItem(const WireMessage& m) {
  return rejoining_ ? RejoinSnapshotItem(m) : SnapshotItem(m);
}

// A seat's name, portrait, team or connection: set-up items that also come while the match runs.
bool NetSession::ClientSeatItem(const WireMessage& m) {
  if (clientPhase_ == ClientPhase::Leaving) return true;
  return SetUpItem(m);
}

bool NetSession::ClientMatchItem(const WireMessage& m) {
  if (clientPhase_ == ClientPhase::Leaving) return true;
  if (clientPhase_ != ClientPhase::Running) {
    // Actions before the set-up are no business of a waiting machine.
    if (ActionFrom(m, 0)) return true;
    return SetUpItem(m);
  }
  Match& match = match_;
  const int v = m.Number;
  if (m.Code == WireCode::Card) {
    // A running match takes a card only into a slot that waits for the host's deal.
    if (!InJoinedMatch(m.Seat) || m.Slot < 0 || m.Slot >= HandSize ||
        !match.Hand[m.Seat][m.Slot].AwaitingDeal || !match.AssignCard(m.Seat, m.Slot, v)) {
      return RefuseItem();
    }
    return true;  // AssignCard settled whether the card can be played
  }
  if (m.Code == WireCode::SeatNumber) {
    // Seat numbers belong to the set-up; one that names no client seat cannot be followed.
    if (v <= 0 || !InJoinedMatch(v)) return RefuseItem();
    return true;
  }
  if (m.Code == WireCode::SeatCount) {
    if (v != joinedSeatCount_) return RefuseItem();
    return true;
  }
  const std::optional<Action> action = ActionFrom(m, match.CurrentSeat);
  if (!action) return true;  // a seat number or a set-up's end once more: nothing new
  FollowHostAction(*action, v);
  return true;
}

// The host relays only what its rules accepted; this machine's rules apply it for the current
// seat through the same door. `number` is the item's number (an end of turn's: its seat).
void NetSession::FollowHostAction(const Action& action, int number) {
  Match& match = match_;
  auto takeBack = [&] {
    // A card that waited for a target was taken back on the sender's machine.
    if (match.AwaitingTarget) match.Apply({ActionKind::TakeBack, match.CurrentSeat, 0});
  };
  switch (action.Kind) {
    case ActionKind::PlaySlot:
      if (unechoedPlays_ > 0) --unechoedPlays_;  // only the current seat plays: it is ours
      takeBack();
      match.Apply(action);
      break;
    case ActionKind::ChooseTarget:
      if (unechoedPlays_ > 0) --unechoedPlays_;
      match.Apply(action);
      break;
    case ActionKind::DiscardSlot:
      if (unechoedDiscards_ > 0) {
        --unechoedDiscards_;  // this machine's own discard, applied when it was made
      } else {
        takeBack();
        match.Apply(action);
      }
      break;
    case ActionKind::EndTurn:
      unechoedPlays_ = 0;  // whatever was not echoed before a turn ended never will be
      if (number == localSeat_ && unechoedEnds_ > 0) {
        // The echo of this machine's own end of turn; its discards have all come back before it.
        // (After catching up, an end of turn made ahead of the host is applied from its echo.)
        if (unechoedEnds_ > 0) --unechoedEnds_;
        unechoedDiscards_ = 0;
      } else {
        match.Apply(action);
      }
      break;
    default:
      break;
  }
}

// The host's set-up, before the match runs (names and portraits also later): everything must
// fit the match this machine joined, or it cannot follow.
bool NetSession::SetUpItem(const WireMessage& m) {
  Match& match = match_;
  const int v = m.Number;
  switch (m.Code) {
    case WireCode::Name:
      if (!InJoinedMatch(m.Seat)) return RefuseItem();
      match.EditSetup([&](MatchSetup& setup) { setup.Seats[m.Seat].Name = m.Text; });
      return true;
    case WireCode::Portrait:
      if (!InJoinedMatch(m.Seat)) return RefuseItem();
      match.EditSetup([&](MatchSetup& setup) { setup.Seats[m.Seat].Portrait = v; });
      if (m.Seat == 0) shell_.ShowLargePortrait(v);
      return true;
    case WireCode::Team:
      // A team also gives the seat its roof (0 "blue_top", 1 "red_top").
      if (!InJoinedMatch(m.Seat)) return RefuseItem();
      if (v == 0 || v == 1)
        match.EditSetup([&](MatchSetup& setup) { setup.Seats[m.Seat].Team = v; });
      return true;
    case WireCode::SeatTaken:
    case WireCode::SeatFree:
      if (!InJoinedMatch(v)) return RefuseItem();
      match.EditSetup(
          [&](MatchSetup& setup) { setup.Seats[v].Connected = m.Code == WireCode::SeatTaken; });
      return true;
    case WireCode::Card:
      if (!InJoinedMatch(m.Seat) || m.Slot < 0 || m.Slot >= HandSize || v < 0 || v >= CatalogueSize)
        return RefuseItem();
      match.AssignCard(m.Seat, m.Slot, v);
      return true;
    default:
      return SessionSetUpItem(m);
  }
}

// The session's shape and this machine's place in it: the seat count, the battle, this
// machine's seat and the set-up's end.
bool NetSession::SessionSetUpItem(const WireMessage& m) {
  Match& match = match_;
  const int v = m.Number;
  switch (m.Code) {
    case WireCode::SeatCount:
      if (seatsFromHost_ && clientPhase_ == ClientPhase::Connecting && v >= 2 && v <= SeatSlots) {
        joinedSeatCount_ = v;
        match.EditSetup([&](MatchSetup& setup) { setup.SeatCount = v; });
        return true;
      }
      return v == joinedSeatCount_ ? true : RefuseItem();
    case WireCode::Battle:
      // Only a machine that joined by address takes it; the lobby's row named the battle.
      if (seatsFromHost_ && clientPhase_ == ClientPhase::Connecting && v >= 0 && v <= 2) {
        match.EditSetup([&](MatchSetup& setup) { setup.Battle = static_cast<BattleKind>(v); });
        seatsFromHost_ = false;
      }
      return true;
    case WireCode::SeatNumber:
      // The host names this machine's seat, and may move it (a rearranged Team battle) until
      // its set-up ends. Seat 0 is always the host's own; a rejoin gets the seat it asked for.
      if (v <= 0 || !InJoinedMatch(v)) return RefuseItem();
      if (rejoining_) {
        if (v != rejoinTicket_.seat) return RefuseItem();
        localSeat_ = v;  // still connecting: the match's snapshot completes the rejoin
        return true;
      }
      localSeat_ = v;
      Enter(ClientPhase::Seated);
      return true;
    case WireCode::SetUpDone:
      if (rejoining_) return true;  // a rejoin is complete with the match's snapshot
      if (v != joinedSeatCount_ || localSeat_ <= 0) return RefuseItem();
      Enter(ClientPhase::Running);  // from now on the host deals every draw
      PublishTicket();
      return true;
    default:
      return true;
  }
}

}  // namespace vlm::net
