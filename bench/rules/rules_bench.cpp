#include <benchmark/benchmark.h>

#include "rules/catalogue.h"
#include "rules/match.h"
#include "rules/match_snapshot.h"
#include "rules/match_test_access.h"
#include "sim/invariants.h"
#include "sim/simulator.h"

namespace {

using vlm::BattleKind;

// Complete duels, random player against the computer, with every invariant check of the
// simulator; items per second is duels per second.
void BM_SeededDuels(benchmark::State& state) {
  std::uint64_t seed = 1;
  const long batch = state.range(0);
  for (auto _ : state) {
    const vlm::sim::SimTotals totals = vlm::sim::RunMatches({2, BattleKind::War, batch, seed++});
    benchmark::DoNotOptimize(totals.plays);
  }
  state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_SeededDuels)->Arg(100);

// One check of every invariant on a dealt duel, as the simulator makes after every action.
void BM_CheckInvariants(benchmark::State& state) {
  vlm::MatchEvents events;
  vlm::SeededRandom random(1);
  vlm::Match match(events, random);
  match.SetScoreFilePath("");
  match.Start(vlm::SinglePlayerSetup("Player 1", 0, 1));
  std::vector<std::string> broken;
  for (auto _ : state) {
    vlm::sim::CheckInvariants(match, 1, broken);
    benchmark::DoNotOptimize(broken.data());
  }
  if (!broken.empty()) state.SkipWithError(broken.front().c_str());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CheckInvariants);

// The checks the simulator makes as a match goes on, on a dealt duel: /0 the whole check at a
// turn's start from the hands kept by the check before, /1 the check after a pass.
void BM_CheckDuringAMatch(benchmark::State& state) {
  vlm::MatchEvents events;
  vlm::SeededRandom random(1);
  vlm::Match match(events, random);
  match.SetScoreFilePath("");
  match.Start(vlm::SinglePlayerSetup("Player 1", 0, 1));
  vlm::sim::InvariantChecker checker;
  std::vector<std::string> broken;
  checker.CheckTurnStart(match, broken);
  const bool turnStart = state.range(0) == 0;
  for (auto _ : state) {
    if (turnStart) {
      checker.CheckTurnStart(match, broken);
    } else {
      checker.CheckAction(match, -1, -1, broken);
    }
    benchmark::DoNotOptimize(broken.data());
  }
  if (!broken.empty()) state.SkipWithError(broken.front().c_str());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CheckDuringAMatch)->Arg(0)->Arg(1);

void BM_FourSeatMatches(benchmark::State& state) {
  std::uint64_t seed = 1;
  const auto battle = static_cast<BattleKind>(state.range(0));
  for (auto _ : state) {
    const vlm::sim::SimTotals totals = vlm::sim::RunMatches({4, battle, 20, seed++});
    benchmark::DoNotOptimize(totals.plays);
  }
  state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_FourSeatMatches)->Arg(0)->Arg(1)->Arg(2);

// One play through ResolveCard, cycling over the whole catalogue from a fixed position.
void BM_ResolveCard(benchmark::State& state) {
  vlm::MatchEvents events;
  vlm::SeededRandom random(1);
  vlm::Match match(events, random);
  match.SetScoreFilePath("");
  vlm::MatchState& w = vlm::MatchTestAccess(match).State();
  w.SeatCount = 2;
  match.StartMatch();
  int id = 0;
  for (auto _ : state) {
    for (int s = 0; s < 2; ++s) {
      w.Wall[s].Height = 20;
      w.Castle[s].Height = 30;
      w.Mana[s] = w.Stone[s] = w.Gold[s] = {30, 3};
      w.Player[s].Eliminated = false;
      w.Player[s].CardsHeld = 6;
    }
    w.MatchOver = false;
    vlm::Card& card = w.Hand[0][0];
    vlm::AssignCard(card, id);
    card.SlotEmpty = false;
    w.TargetSeat = 1;
    vlm::MatchTestAccess(match).ResolveCard(card);
    benchmark::DoNotOptimize(match.Wall[1].Height);
    id = (id + 1) % vlm::CatalogueSize;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ResolveCard);

// A turn's digest of a four-seat match, and the whole match's snapshot text read back and taken
// up, as a client catching up does.
void BM_MatchDigest(benchmark::State& state) {
  vlm::MatchEvents events;
  vlm::SeededRandom random(1);
  vlm::Match match(events, random);
  match.SetScoreFilePath("");
  vlm::MatchSetup setup = vlm::HumanSeatsSetup(vlm::PlayMode::Network,
                                               {{"Ann", 0}, {"Bob", 1}, {"Cid", 2}, {"Dee", 3}});
  match.Start(setup);
  for (auto _ : state) benchmark::DoNotOptimize(vlm::DigestText(vlm::MatchDigest(match)));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MatchDigest);

void BM_SnapshotResume(benchmark::State& state) {
  vlm::MatchEvents events;
  vlm::SeededRandom random(1);
  vlm::Match match(events, random);
  match.SetScoreFilePath("");
  match.Start(vlm::HumanSeatsSetup(vlm::PlayMode::Network,
                                   {{"Ann", 0}, {"Bob", 1}, {"Cid", 2}, {"Dee", 3}}));
  vlm::Match other(match);
  for (auto _ : state) {
    const std::string text = vlm::EncodeSnapshot(vlm::TakeSnapshot(match));
    benchmark::DoNotOptimize(other.Resume(*vlm::DecodeSnapshot(text)));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SnapshotResume);

}  // namespace

BENCHMARK_MAIN();
