// Building the description of a match, and starting a match from one.
#include "rules/match_setup.h"

#include "rules/match.h"

namespace vlm {

MatchSetup SinglePlayerSetup(const std::string& name, int portrait, int computerPortrait) {
  MatchSetup setup;
  setup.SeatCount = 2;
  setup.Battle = TBattleType::War;
  setup.Mode = TGameMode::SinglePlayer;
  setup.Seats[0] = {name, portrait, false, 0};
  setup.Seats[1] = {"Computer", computerPortrait, true, 1};
  return setup;
}

MatchSetup HumanSeatsSetup(TGameMode mode, const std::vector<std::pair<std::string, int>>& seats) {
  MatchSetup setup;
  setup.Mode = mode;
  setup.Battle = TBattleType::War;
  setup.SeatCount = static_cast<int>(seats.size());
  for (std::size_t s = 0; s < seats.size() && s < SeatSlots; ++s) {
    setup.Seats[s] = {seats[s].first, seats[s].second, false, static_cast<int>(s)};
  }
  return setup;
}

void ChooseBattle(MatchSetup& setup, TBattleType battle) {
  setup.Battle = setup.SeatCount > 2 ? battle : TBattleType::War;
  if (setup.Battle != TBattleType::Team) return;
  for (int s = 0; s < SeatSlots; ++s) setup.Seats[s].Team = s % 2;
}

void Match::Seat(const MatchSetup& setup) {
  SeatCount = setup.SeatCount;
  BattleType = setup.Battle;
  GameMode = setup.Mode;
  CurrentSeat = 0;
  TargetSeat = 1;
  for (int s = 0; s < SeatSlots; ++s) {
    const SeatSetup& seat = setup.Seats[s];
    TPlayer& player = Player[s];
    player.PlayerName = seat.Name;
    player.Portrait = seat.Portrait;
    player.Computer = seat.Computer;
    if (setup.Battle == TBattleType::Team) player.Team = static_cast<std::uint8_t>(seat.Team);
  }
}

MatchSetup Match::Setup() const {
  MatchSetup setup;
  setup.SeatCount = SeatCount;
  setup.Battle = BattleType;
  setup.Mode = GameMode;
  for (int s = 0; s < SeatSlots; ++s) {
    const TPlayer& player = Player[s];
    setup.Seats[s] = {player.PlayerName, player.Portrait, player.Computer, player.Team};
  }
  return setup;
}

SeatMoves Match::SettleTeams() {
  const SeatMoves from = AlternateTeams();
  for (int s = 0; s < SeatSlots; ++s) CastleTop[s] = Player[s].Team == 0 ? 0 : 1;
  return from;
}

void Match::Start(const MatchSetup& setup) {
  Seat(setup);
  if (BattleType == TBattleType::Team) SettleTeams();
  StartMatch();
}

}  // namespace vlm
