#include "rules/expert_player.h"

#include <cmath>
#include <limits>
#include <vector>

#include "rules/hidden_guess.h"
#include "rules/position_value.h"
#include "rules/turn_plans.h"

namespace vlm {

namespace {

// A look-ahead reports nothing.
MatchEvents& Quiet() {
  static MatchEvents quiet;
  return quiet;
}

std::uint64_t Mix(std::uint64_t seed, std::uint64_t k) {
  std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL * (k + 1);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

void Replay(Match& match, const TurnPlan& plan) {
  for (const Action& step : plan) match.Apply(step);
}

void EndTurn(Match& match) {
  if (!match.MatchOver) match.Apply({ActionKind::EndTurn, match.CurrentSeat, match.CurrentSeat});
}

// The current seat plays the plan that leaves it the best position.
void PlayGreedyTurn(Match& match) {
  const int seat = match.CurrentSeat;
  double best = -std::numeric_limits<double>::infinity();
  TurnPlan chosen;
  ForEachTurnPlan(match, false, [&](const TurnPlan& plan, const Match& after) {
    const double value = PositionValue(after, seat);
    if (value > best) {
      best = value;
      chosen = plan;
    }
  });
  Replay(match, chosen);
}

// What the end of a line is worth to `me`: its chance of winning from there, so that the
// guesses average as chances do (a sure loss in one guess weighs what it is, not a hundred
// castles). A decided match is 1 or 0, with a share for each turn it came before the end of the
// look-ahead, so a win sooner beats a win later and a loss put off beats a loss now. A little of
// the odds themselves keeps positions apart where the chance is all but certain either way.
constexpr double SoonerShare = 0.05;
constexpr double OddsShare = 0.01;

double LineValue(const Match& line, int me, int pliesLeft) {
  if (line.MatchOver) {
    const double sooner = SoonerShare * (pliesLeft + 1);
    return line.MatchWinner == me ? 1 + sooner : -sooner;
  }
  const double odds = WinningOdds(FiguresOf(line, me), FiguresOf(line, me == 0 ? 1 : 0));
  return 1 / (1 + std::exp(-odds)) + OddsShare * odds;
}

}  // namespace

Action ExpertAction(const Match& match, std::uint64_t seed, const ExpertBudget& budget) {
  const int me = match.CurrentSeat;
  const Action endTurn{ActionKind::EndTurn, me, me};
  if (match.MatchOver) return endTurn;

  // The plans of this turn: its own plays never depend on what is hidden, so any guess lists
  // them.
  SeededRandom guessing(seed);
  std::vector<TurnPlan> plans;
  {
    SeededRandom deck(seed);
    const Match start(match, GuessHidden(match, me, guessing), Quiet(), deck);
    ForEachTurnPlan(start, true,
                    [&](const TurnPlan& plan, const Match&) { plans.push_back(plan); });
  }
  if (plans.size() <= 1) return endTurn;

  std::vector<double> total(plans.size(), 0.0);
  for (int g = 0; g < budget.Guesses; ++g) {
    // Cut at the deadline, every plan having met the same guesses so far.
    if (g > 0 && budget.Deadline && std::chrono::steady_clock::now() >= *budget.Deadline) break;
    SeededRandom unused(seed);
    const Match root(match, GuessHidden(match, me, guessing), Quiet(), unused);
    const std::uint64_t drawSeed = Mix(seed, static_cast<std::uint64_t>(g));
    for (std::size_t p = 0; p < plans.size(); ++p) {
      // Every plan meets the same cards in the same order, so plans differ by what they do.
      SeededRandom draws(drawSeed);
      Match line(root, Quiet(), draws);
      Replay(line, plans[p]);
      int ply = 0;
      for (; ply < budget.Plies && !line.MatchOver; ++ply) {
        EndTurn(line);
        PlayGreedyTurn(line);
      }
      total[p] += LineValue(line, me, budget.Plies - ply);
    }
  }
  std::size_t best = 0;
  for (std::size_t p = 1; p < plans.size(); ++p) {
    if (total[p] > total[best]) best = p;
  }
  return plans[best].empty() ? endTurn : plans[best].front();
}

}  // namespace vlm
