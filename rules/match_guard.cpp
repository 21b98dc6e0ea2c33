// The guard that finds changes of a match made outside its door.
#include "rules/match.h"

namespace vlm {

namespace {

// The parts of the state that differ, for the report.
std::string Differing(const MatchState& now, const MatchState& sealed) {
  std::string parts;
  auto part = [&](bool same, const char* name) {
    if (same) return;
    if (!parts.empty()) parts += ", ";
    parts += name;
  };
  part(now.Player == sealed.Player, "Player");
  part(now.Castle == sealed.Castle, "Castle");
  part(now.Wall == sealed.Wall, "Wall");
  part(now.Mana == sealed.Mana && now.Stone == sealed.Stone && now.Gold == sealed.Gold,
       "resources");
  part(now.Hand == sealed.Hand, "Hand");
  part(now.CastleTop == sealed.CastleTop, "CastleTop");
  part(now.DeckUsage == sealed.DeckUsage, "DeckUsage");
  part(now.Scores == sealed.Scores && now.ScoreFilePath == sealed.ScoreFilePath, "scores");
  if (parts.empty()) parts = "turn state or result";
  return parts;
}

}  // namespace

void Match::GuardState() {
  guarded_ = true;
  events_ = &relay_;
  doorDepth_ = 0;
  sealStale_ = false;
  outsideFound_.clear();
  Seal();
}

int Match::OutsideChanges() const {
  if (guarded_ && doorDepth_ == 0) FindOutsideChange("a check");
  return static_cast<int>(outsideFound_.size());
}

void Match::Seal() const {
  if (sealed_) {
    *sealed_ = state_;
  } else {
    sealed_ = std::make_unique<MatchState>(state_);
  }
}

void Match::FindOutsideChange(const char* where) const {
  if (!sealed_) return;
  if (sealStale_) {
    sealStale_ = false;  // the test access wrote it: the seal starts again from here
    Seal();
    return;
  }
  if (state_ == *sealed_) return;
  outsideFound_.push_back(Differing(state_, *sealed_) + " changed outside the door, found at " +
                          where);
  Seal();  // each change is counted once
}

template <typename Call>
void Match::EventRelay::Hand(const char* name, Call call) {
  if (!match_.guarded_) return call(target_);
  const MatchState before = match_.state_;
  const long doorCalls = match_.doorCalls_;
  call(target_);
  // A handler may change the match only through a door (which seals what it did).
  if (match_.doorCalls_ != doorCalls || match_.state_ == before) return;
  match_.outsideFound_.push_back(Differing(match_.state_, before) + " changed by the handler of " +
                                 name);
}

void Match::EventRelay::ChatLine(const std::string& line) {
  Hand("ChatLine", [&](MatchEvents& e) { e.ChatLine(line); });
}
void Match::EventRelay::TurnSkipped(int seat) {
  Hand("TurnSkipped", [&](MatchEvents& e) { e.TurnSkipped(seat); });
}
void Match::EventRelay::SeatFell(int seat, bool byCard, bool heard) {
  Hand("SeatFell", [&](MatchEvents& e) { e.SeatFell(seat, byCard, heard); });
}
void Match::EventRelay::CardPlayed(int seat, int slot) {
  Hand("CardPlayed", [&](MatchEvents& e) { e.CardPlayed(seat, slot); });
}
void Match::EventRelay::CardDiscarded(int seat, int slot) {
  Hand("CardDiscarded", [&](MatchEvents& e) { e.CardDiscarded(seat, slot); });
}
void Match::EventRelay::CardDealt(int seat, int slot, int cardId) {
  Hand("CardDealt", [&](MatchEvents& e) { e.CardDealt(seat, slot, cardId); });
}
void Match::EventRelay::MatchEnded() {
  Hand("MatchEnded", [&](MatchEvents& e) { e.MatchEnded(); });
}
void Match::EventRelay::ComputerTurnEnded(int seat) {
  Hand("ComputerTurnEnded", [&](MatchEvents& e) { e.ComputerTurnEnded(seat); });
}
void Match::EventRelay::StartTimerPlayAgain() {
  Hand("StartTimerPlayAgain", [&](MatchEvents& e) { e.StartTimerPlayAgain(); });
}
void Match::EventRelay::StartTimerCompEndTurn() {
  Hand("StartTimerCompEndTurn", [&](MatchEvents& e) { e.StartTimerCompEndTurn(); });
}
void Match::EventRelay::MatchBegun() {
  Hand("MatchBegun", [&](MatchEvents& e) { e.MatchBegun(); });
}
void Match::EventRelay::ScoreSaveFailed(const std::string& message) {
  Hand("ScoreSaveFailed", [&](MatchEvents& e) { e.ScoreSaveFailed(message); });
}
void Match::EventRelay::TurnStarted(int seat) {
  Hand("TurnStarted", [&](MatchEvents& e) { e.TurnStarted(seat); });
}
bool Match::EventRelay::ExpertTakesTurn(int seat) {
  bool takes = false;
  Hand("ExpertTakesTurn", [&](MatchEvents& e) { takes = e.ExpertTakesTurn(seat); });
  return takes;
}
void Match::EventRelay::ComputerMoveDone(int slot, bool played) {
  Hand("ComputerMoveDone", [&](MatchEvents& e) { e.ComputerMoveDone(slot, played); });
}

}  // namespace vlm
