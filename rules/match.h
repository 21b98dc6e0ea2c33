// The whole state of one match and the operations that play it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules/action.h"
#include "rules/card_effect.h"
#include "rules/gtypes.h"
#include "rules/hidden_guess.h"
#include "rules/match_events.h"
#include "rules/match_setup.h"
#include "rules/match_snapshot.h"
#include "rules/random.h"
#include "rules/score_table.h"

namespace vlm {

// Everything a match holds. Only the rules write it: the others read it through Match's const
// views (or State() for the whole of it), and tests that build positions reach it through
// MatchTestAccess.
struct MatchState {
  // --- Seats -------------------------------------------------------------------------------
  std::array<PlayerRecord, SeatSlots> Player{};
  std::array<Building, SeatSlots> Castle{};
  std::array<Building, SeatSlots> Wall{};
  std::array<Resource, SeatSlots> Mana{};
  std::array<Resource, SeatSlots> Stone{};
  std::array<Resource, SeatSlots> Gold{};
  std::array<std::array<Card, HandSize>, SeatSlots> Hand{};
  std::array<int, SeatSlots> CastleTop{0, 1, 2,
                                       3};  // roof colour: 0 blue, 1 red, 2 yellow, 3 green

  // --- Turn state and result ---------------------------------------------------------------
  std::int32_t SeatCount = 4;
  std::int32_t CurrentSeat = 0;
  std::int32_t TargetSeat = 1;
  std::int32_t RoundStartSeat = 0;
  BattleKind BattleType = BattleKind::War;
  PlayMode GameMode = PlayMode::SinglePlayer;
  bool MatchOver = false;
  std::array<bool, DeckFlagCount> DeckUsage{};
  std::int32_t MatchWinner = -1;
  std::int32_t MatchWinnerMate = -1;
  std::int32_t MatchScore = 0;
  std::int32_t MatchClock = 0;  // seconds on the board; the shell's score timer counts it
  std::int32_t ScoreRank = -1;
  bool AwaitingTarget = false;
  std::int32_t PendingSlot = 0;
  // False for a match whose cards another machine deals (a network client): a turn-start draw
  // leaves its slot waiting (Card::AwaitingDeal) for AssignCard. Set by MatchSetup.
  bool DealsItself = true;

  // --- Score table -------------------------------------------------------------------------
  ScoreTable Scores{};
  // Where the table is read and written; empty keeps it in memory only (tests, simulator).
  std::string ScoreFilePath = "st.dat";

  bool operator==(const MatchState&) const = default;
};

class MatchTestAccess;

class Match {
  // Declared first: the views below are bound to it.
  MatchState state_;

 public:
  // The seats start with the reset values, six cards dealt to every hand, CardsHeld 6 and
  // Team 0, as at program start-up.
  // `deck` is the deck's own generator: nothing else the game draws at random takes from it, so
  // the cards dealt depend on the seed and the cards drawn before only.
  Match(MatchEvents& events, RandomSource& deck);
  // A copy of `other`'s state that reports to `events` and draws from `deck` (a search that
  // tries moves without showing them).
  Match(const Match& other, MatchEvents& events, RandomSource& deck);
  // A look-ahead copy for `guess.Seat`'s player: the position as that seat sees it, with the
  // guess in place of what it cannot see (the other hands, the deck). Every seat is played by
  // the caller (no computer moves by itself) and the score table stays in memory.
  Match(const Match& seen, const HiddenGuess& guess, MatchEvents& events, RandomSource& deck);
  // A duel seen from the other chair: seats 0 and 1 change places, with everything they hold
  // and the turn, and the seat now in chair 1 is the computer's, so that the computer (which
  // plays seat 1) can play seat 0 of `other`.
  struct SwappedDuel {};
  Match(const Match& other, SwappedDuel, MatchEvents& events, RandomSource& deck);
  // Copies share the original's events and deck; only the state is copied, the views stay bound
  // to the copy's own state.
  Match(const Match& other);
  Match& operator=(const Match& other);

  // The whole state, for snapshots and digests.
  const MatchState& State() const { return state_; }

  // --- Guarding the door -------------------------------------------------------------------
  // From now on every change of the state between two calls of the public operations that may
  // change it (the door, the set-up, the deal input, the clock, the score file) is found: at the
  // next such call or at OutsideChanges(). Writes through MatchTestAccess are allowed. For tests
  // that walk the game's paths; off by default, when it costs one test per call.
  void GuardState();
  // Checks now; the changes made outside the door found so far, and where each was found.
  int OutsideChanges() const;
  const std::vector<std::string>& OutsideChangesFound() const { return outsideFound_; }

  // --- Read-only views of the state --------------------------------------------------------
  const std::array<PlayerRecord, SeatSlots>& Player = state_.Player;
  const std::array<Building, SeatSlots>& Castle = state_.Castle;
  const std::array<Building, SeatSlots>& Wall = state_.Wall;
  const std::array<Resource, SeatSlots>& Mana = state_.Mana;
  const std::array<Resource, SeatSlots>& Stone = state_.Stone;
  const std::array<Resource, SeatSlots>& Gold = state_.Gold;
  const std::array<std::array<Card, HandSize>, SeatSlots>& Hand = state_.Hand;
  const std::array<int, SeatSlots>& CastleTop = state_.CastleTop;
  const std::int32_t& SeatCount = state_.SeatCount;
  const std::int32_t& CurrentSeat = state_.CurrentSeat;
  const std::int32_t& TargetSeat = state_.TargetSeat;
  const std::int32_t& RoundStartSeat = state_.RoundStartSeat;
  const BattleKind& BattleType = state_.BattleType;
  const PlayMode& GameMode = state_.GameMode;
  const bool& MatchOver = state_.MatchOver;
  const std::array<bool, DeckFlagCount>& DeckUsage = state_.DeckUsage;
  const std::int32_t& MatchWinner = state_.MatchWinner;
  const std::int32_t& MatchWinnerMate = state_.MatchWinnerMate;
  const std::int32_t& MatchScore = state_.MatchScore;
  const std::int32_t& MatchClock = state_.MatchClock;
  const std::int32_t& ScoreRank = state_.ScoreRank;
  const bool& AwaitingTarget = state_.AwaitingTarget;
  const std::int32_t& PendingSlot = state_.PendingSlot;
  const bool& DealsItself = state_.DealsItself;
  const ScoreTable& Scores = state_.Scores;
  const std::string& ScoreFilePath = state_.ScoreFilePath;

  // --- Clock and score file ----------------------------------------------------------------
  // One more second of the match on the board (the shell's score timer).
  void CountSecond() {
    const Door door(*this, "CountSecond");
    ++state_.MatchClock;
  }
  // Where the score table is read and written from now on; empty keeps it in memory only.
  void SetScoreFilePath(std::string path) {
    const Door door(*this, "SetScoreFilePath");
    state_.ScoreFilePath = std::move(path);
  }

  // --- Setting up a match ------------------------------------------------------------------
  // Seats the described match and starts it: the one way into a match (single player, hot
  // seat, the driver, the simulator). A Team battle's teams are settled here.
  void Start(const MatchSetup& setup);
  // Writes the described seats, battle type and game mode without starting, for the pages that
  // show the players before the start (battle and team pages, a network host's waiting room).
  void Seat(const MatchSetup& setup);
  // The match the seats describe now.
  MatchSetup Setup() const;
  // Changes the seats' description in place: the set-up read, changed by `edit`, seated again.
  template <typename Edit>
  void EditSetup(Edit&& edit) {
    const Door door(*this, "EditSetup");
    MatchSetup setup = Setup();
    edit(setup);
    Seat(setup);
  }
  // Before a Team battle starts: the players reseated so that the teams take turns
  // (AlternateTeams), blue roofs for team 0 and red ones for team 1. Returns, for each seat,
  // the seat whose player sits there now.
  SeatMoves SettleTeams();
  // Takes up a running match where `snapshot` stands (a machine catching up with its host, or
  // rejoining): the seats keep their players. False, changing nothing, for a snapshot that is
  // no match the rules could reach.
  bool Resume(const MatchSnapshot& snapshot);

  // Puts every seat back to the start values (the main menu).
  void ResetSeats();
  // Begins a match with the seats as they are (the waiting room; Start for the other ways).
  void StartMatch();

  // --- The deal input ------------------------------------------------------------------------
  // The card the host dealt into Hand[seat][slot] (a network client's "CRD"): the slot holds it
  // and no longer waits. False, changing nothing, for a seat, slot or card that does not exist.
  bool AssignCard(int seat, int slot, int cardId);

  // --- Reading the match ----------------------------------------------------------------------
  // The luck number of a play of `card` by CurrentSeat, from the state before the play.
  int LuckValue(const Card& card) const;

  // --- The door for players' actions -----------------------------------------------------------
  // Applies a click's, the computer's, a script's or a peer's action for its acting seat whole,
  // or refuses it with the reason and changes nothing.
  ActionResult Apply(const Action& action);
  // Why Apply would refuse the action now; Refusal::None when it would apply it.
  Refusal Check(const Action& action) const;

  // A seat below SeatCount, in play, not CurrentSeat and on another team than CurrentSeat.
  bool IsEnemy(int seat) const;
  int EnemyCount() const;
  // A seat below SeatCount that is not eliminated.
  bool InPlay(int seat) const;

  // --- Computer opponent ---------------------------------------------------------------------
  // The computer's move on its own turn, made through the door (nothing when it is not its
  // turn); also run on copies of a match by those who look ahead.
  void ComputerMove();
  int PickCastleCard(int lo, int hi) const;
  int PickWallCard(int lo, int hi) const;
  int ChooseDiscard() const;
  // The computer may play Hand[1][slot]: visible, not empty and not Locked.
  bool ComputerEligible(int slot) const;
  // The match goes on and it is the computer's turn (seat 1 of a duel, a Computer seat).
  bool ComputerOnTurn() const;
  // The bodies of the two computer timers; the caller keeps which of them runs.
  void TimerPlayAgainFired(bool boardShown);
  void TimerCompEndTurnFired();

  // Reads the score table from ScoreFilePath.
  void LoadScoreTable();

 private:
  // --- The rules' own steps, run inside the public operations above ------------------------
  int DrawCardId();
  // Recomputes the Locked flags of CurrentSeat's hand; seatPlayer is the current seat's player.
  void RefreshPlayable(const PlayerRecord& seatPlayer, bool lockAll);
  // Plays `card`, a non-empty slot of CurrentSeat's hand; TargetSeat is already chosen.
  void ResolveCard(Card& card);
  // A hit of n on `seat`: the wall absorbs first, the excess reaches the castle.
  void Hit(int seat, int n);
  // Ends CurrentSeat's turn and starts the next one. Players end turns through Apply.
  void NextTurn();
  // Takes `seat` out: its castle fell (left false) or its player left (left true; heard: the fall
  // is made heard, which the caller decides).
  void EliminateSeat(int seat, bool left, bool heard = false);
  void EvaluateMatchEnd();
  // Reseats the players so that the teams take turns; returns, for each seat, the seat whose
  // player (name, portrait, team) sits there now. Seat 0's player never moves.
  SeatMoves AlternateTeams();
  void RecordScore(int winner);
  // Writes the table to ScoreFilePath; a failure goes to MatchEvents::ScoreSaveFailed and
  // returns false.
  bool SaveScoreTable();

  struct SeatValues;
  // The door's steps, run once Check has accepted the action.
  void PlayCard(int slot);
  void DiscardCard(int slot);
  void PlayPendingCard(int seat);
  void Leave(int seat, bool heard);
  // Why the current seat's `slot` cannot be acted on, or Refusal::None.
  Refusal SlotRefusal(int slot) const;
  // Carries out the steps of the card with this effect code (its catalogue row's Effect).
  void ApplyEffect(int code, int luck);
  void ApplyStep(const EffectStep& step, int amount);
  int& SeatValueOf(int seat, SeatValue value);
  // Resolves the card in `slot` of the current seat and reports the play.
  void PlaySlot(int slot);
  // Chooses TargetSeat for the card in `slot`; false when the player must choose the enemy.
  bool ChooseTarget(int slot);
  bool NoSeatInPlay() const;
  void ClampAfterPlay(const std::array<SeatValues, SeatSlots>& before, int code);
  void SettleFallenSeats();
  void DealAllHands();
  // Reads the undealt cards from DeckUsage, in card order.
  void ReadUndealt();

  friend class MatchTestAccess;
  // Marks a public operation that may change the state: when the state is guarded, the
  // outermost one first looks for changes made since the last one, then seals the state anew.
  class Door {
   public:
    Door(const Match& m, const char* where) : m_(m) {
      if (!m_.guarded_) return;
      ++m_.doorCalls_;
      if (m_.doorDepth_++ == 0) m_.FindOutsideChange(where);
    }
    ~Door() {
      if (m_.guarded_ && --m_.doorDepth_ == 0) m_.Seal();
    }
    Door(const Door&) = delete;
    Door& operator=(const Door&) = delete;

   private:
    const Match& m_;
  };

  // Passes the rules' events on; when the state is guarded, it finds a change made by a
  // handler that did not go through a door of its own.
  class EventRelay : public MatchEvents {
   public:
    EventRelay(const Match& match, MatchEvents& target) : match_(match), target_(target) {}
    MatchEvents& Target() const { return target_; }
    void ChatLine(const std::string& line) override;
    bool WantsChatLines() const override { return target_.WantsChatLines(); }
    void TurnSkipped(int seat) override;
    void SeatFell(int seat, bool byCard, bool heard) override;
    void CardPlayed(int seat, int slot) override;
    void CardDiscarded(int seat, int slot) override;
    void CardDealt(int seat, int slot, int cardId) override;
    void MatchEnded() override;
    void ComputerTurnEnded(int seat) override;
    void StartTimerPlayAgain() override;
    void StartTimerCompEndTurn() override;
    void MatchBegun() override;
    void ScoreSaveFailed(const std::string& message) override;
    void TurnStarted(int seat) override;
    bool ExpertTakesTurn(int seat) override;
    void ComputerMoveDone(int slot, bool played) override;

   private:
    template <typename Call>
    void Hand(const char* name, Call call);
    const Match& match_;
    MatchEvents& target_;
  };

  // The guard: the state as the last outermost door call left it, compared at the next.
  void FindOutsideChange(const char* where) const;
  void Seal() const;

  EventRelay relay_;
  // Where the rules' events go: straight to the caller's, or through the relay when guarded.
  MatchEvents* events_;
  RandomSource& deck_;
  // The cards whose DeckUsage flag is clear, so a draw picks one of them at once; -1: to be read
  // from DeckUsage again (at the start, and after the flags were changed from outside).
  std::array<std::uint8_t, CatalogueSize> undealt_{};
  int undealtCount_ = -1;

  bool guarded_ = false;
  mutable int doorDepth_ = 0;
  mutable long doorCalls_ = 0;
  mutable bool sealStale_ = false;  // written through the test access since the seal
  mutable std::unique_ptr<MatchState> sealed_;
  mutable std::vector<std::string> outsideFound_;
};

}  // namespace vlm
