// One description of a match before it starts: its seats, its battle type and its game mode.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "rules/gtypes.h"

namespace vlm {

// Where the players went when seats were rearranged: for each seat, the seat whose player sits
// there now.
using SeatMoves = std::array<int, SeatSlots>;

struct SeatSetup {
  std::string Name;
  int Portrait = 0;
  bool Computer = false;
  int Team = 0;  // Team battles: 0 or 1; other battles take the seat's own index at the start
  bool Connected = false;  // network matches: the seat's machine is connected
};

struct MatchSetup {
  int SeatCount = 2;
  BattleKind Battle = BattleKind::War;
  PlayMode Mode = PlayMode::SinglePlayer;
  std::array<SeatSetup, SeatSlots> Seats{};
  // False on a network client once the host's set-up has arrived: the host deals every draw.
  bool DealsItself = true;
};

// A single-player duel: the human in seat 0 against "Computer" with the given portrait.
MatchSetup SinglePlayerSetup(const std::string& name, int portrait, int computerPortrait);

// Two to four humans in the order given (name, portrait), at War until a battle is chosen.
MatchSetup HumanSeatsSetup(PlayMode mode, const std::vector<std::pair<std::string, int>>& seats);

// The battle type of a match of three or four seats (a duel stays at War). A Team battle seats
// seats 0 and 2 in team 0 and seats 1 and 3 in team 1, for the team page to rearrange.
void ChooseBattle(MatchSetup& setup, BattleKind battle);

// The team page's swap: two seats exchange their teams (and so their places on the page).
void SwapTeams(MatchSetup& setup, int a, int b);

}  // namespace vlm
