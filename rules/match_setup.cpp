// Building the description of a match, and starting a match from one.
#include "rules/match_setup.h"

#include <algorithm>
#include <utility>

#include "rules/match.h"

namespace vlm {

MatchSetup SinglePlayerSetup(const std::string& name, int portrait, int computerPortrait) {
  MatchSetup setup;
  setup.SeatCount = 2;
  setup.Battle = BattleKind::War;
  setup.Mode = PlayMode::SinglePlayer;
  setup.Seats[0] = {name, portrait, false, 0};
  setup.Seats[1] = {"Computer", computerPortrait, true, 1};
  return setup;
}

MatchSetup HumanSeatsSetup(PlayMode mode, const std::vector<std::pair<std::string, int>>& seats) {
  MatchSetup setup;
  setup.Mode = mode;
  setup.Battle = BattleKind::War;
  setup.SeatCount = static_cast<int>(seats.size());
  for (std::size_t s = 0; s < seats.size() && s < SeatSlots; ++s) {
    setup.Seats[s] = {seats[s].first, seats[s].second, false, static_cast<int>(s)};
  }
  return setup;
}

void ChooseBattle(MatchSetup& setup, BattleKind battle) {
  setup.Battle = setup.SeatCount > 2 ? battle : BattleKind::War;
  if (setup.Battle != BattleKind::Team) return;
  for (int s = 0; s < SeatSlots; ++s) setup.Seats[s].Team = s % 2;
}

void SwapTeams(MatchSetup& setup, int a, int b) {
  if (a < 0 || a >= SeatSlots || b < 0 || b >= SeatSlots) return;
  std::swap(setup.Seats[a].Team, setup.Seats[b].Team);
}

void Match::Seat(const MatchSetup& setup) {
  const Door door(*this, "Seat");
  // The turn state is left alone: the start sets it, and a seat renamed or reconnected during a
  // match must not move the turn.
  state_.SeatCount = std::clamp(setup.SeatCount, 2, SeatSlots);
  state_.BattleType = setup.Battle;
  state_.GameMode = setup.Mode;
  state_.DealsItself = setup.DealsItself;
  for (int s = 0; s < SeatSlots; ++s) {
    const SeatSetup& seat = setup.Seats[s];
    PlayerRecord& player = state_.Player[s];
    player.PlayerName = seat.Name;
    player.Portrait = seat.Portrait;
    player.Computer = seat.Computer;
    player.Connected = seat.Connected;
    if (setup.Battle == BattleKind::Team) {
      // A Team battle's roofs show the teams: blue for team 0, red for team 1.
      player.Team = seat.Team == 0 ? 0 : 1;
      state_.CastleTop[s] = player.Team;
    }
  }
}

MatchSetup Match::Setup() const {
  MatchSetup setup;
  setup.SeatCount = state_.SeatCount;
  setup.Battle = state_.BattleType;
  setup.Mode = state_.GameMode;
  for (int s = 0; s < SeatSlots; ++s) {
    const PlayerRecord& player = state_.Player[s];
    setup.Seats[s] = {player.PlayerName, player.Portrait, player.Computer, player.Team,
                      player.Connected};
  }
  setup.DealsItself = state_.DealsItself;
  return setup;
}

SeatMoves Match::SettleTeams() {
  const Door door(*this, "SettleTeams");
  const SeatMoves from = AlternateTeams();
  for (int s = 0; s < SeatSlots; ++s) state_.CastleTop[s] = state_.Player[s].Team == 0 ? 0 : 1;
  return from;
}

void Match::Start(const MatchSetup& setup) {
  const Door door(*this, "Start");
  Seat(setup);
  if (state_.BattleType == BattleKind::Team) SettleTeams();
  StartMatch();
}

}  // namespace vlm
