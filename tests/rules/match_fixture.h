// A match with recorded events and helpers that set up the position a test needs.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "rules/catalogue.h"
#include "rules/match.h"
#include "rules/match_test_access.h"
#include "tests/rules/recording_events.h"

namespace vlm::test {

// A seat's buildings and economy, for setting up and comparing positions.
struct SeatState {
  int wall = 20, castle = 30;
  int mana = 30, stone = 30, gold = 30;
  int manaProd = 3, stoneProd = 3, goldProd = 3;
  bool operator==(const SeatState&) const = default;
};

inline void PrintTo(const SeatState& s, std::ostream* os) {
  *os << "{wall " << s.wall << ", castle " << s.castle << ", mana " << s.mana << ", stone "
      << s.stone << ", gold " << s.gold << ", prod " << s.manaProd << "/" << s.stoneProd << "/"
      << s.goldProd << "}";
}

// Names a parameterised case by its `name` field, made fit for a test name.
struct CaseName {
  template <typename Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& case_info) const {
    std::string name = case_info.param.name;
    for (char& ch : name) {
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
  }
};

class MatchFixture {
 public:
  RecordingEvents events;
  SeededRandom random{12345};
  Match m{events, random};

  MatchFixture() { m.SetScoreFilePath(""); }

  // The match's state, written directly to build a position.
  MatchState& edit() { return MatchTestAccess(m).State(); }

  // A started match of `seats` seats named Ann, Bob, Cid, Dee, with every hand dealt and the
  // current seat's hand shown; the recorded events start empty.
  void Start(int seats, BattleKind battle = BattleKind::War) {
    m.ResetSeats();
    const char* names[] = {"Ann", "Bob", "Cid", "Dee"};
    std::vector<std::pair<std::string, int>> seated;
    for (int s = 0; s < seats; ++s) seated.emplace_back(names[s], s);
    MatchSetup setup = HumanSeatsSetup(PlayMode::HotSeat, seated);
    ChooseBattle(setup, battle);
    m.Start(setup);
    events.Clear();
  }

  void Set(int seat, const SeatState& s) {
    MatchState& w = edit();
    w.Wall[seat].Height = s.wall;
    w.Castle[seat].Height = s.castle;
    w.Mana[seat] = {s.mana, s.manaProd};
    w.Stone[seat] = {s.stone, s.stoneProd};
    w.Gold[seat] = {s.gold, s.goldProd};
  }

  SeatState Get(int seat) const {
    return {m.Wall[seat].Height,      m.Castle[seat].Height,  m.Mana[seat].Stock,
            m.Stone[seat].Stock,      m.Gold[seat].Stock,     m.Mana[seat].Production,
            m.Stone[seat].Production, m.Gold[seat].Production};
  }

  // Puts the cards into the seat's slots 0, 1, ... and empties the rest (-1 leaves a slot
  // empty). The deck marks stay consistent with the hands.
  void GiveHand(int seat, std::initializer_list<int> cards) {
    MatchState& w = edit();
    int slot = 0;
    int held = 0;
    for (Card& card : w.Hand[seat]) card.SlotEmpty = true;
    for (int id : cards) {
      Card& card = w.Hand[seat][slot++];
      if (id < 0) continue;
      AssignCard(card, id);
      w.DeckUsage[id] = true;
      card.SlotEmpty = false;
      ++held;
    }
    w.Player[seat].CardsHeld = held;
  }

  // The current seat's actions through the rules' door.
  ActionResult Play(int slot) { return m.Apply({ActionKind::PlaySlot, m.CurrentSeat, slot}); }
  ActionResult Target(int seat) { return m.Apply({ActionKind::ChooseTarget, m.CurrentSeat, seat}); }
  ActionResult Discard(int slot) { return m.Apply({ActionKind::DiscardSlot, m.CurrentSeat, slot}); }
  ActionResult EndTurn() { return m.Apply({ActionKind::EndTurn, m.CurrentSeat, m.CurrentSeat}); }

  // Plays Hand[CurrentSeat][slot] against `target` straight through ResolveCard.
  void Resolve(int slot, int target) {
    edit().TargetSeat = target;
    MatchTestAccess(m).ResolveCard(edit().Hand[m.CurrentSeat][slot]);
  }
};

}  // namespace vlm::test
