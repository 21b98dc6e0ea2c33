// The Expert computer's decision time: one ExpertAction per iteration, over positions it meets
// in seeded duels against a player of the first card it can pay for.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <vector>

#include "rules/expert_player.h"
#include "rules/match.h"

namespace {

using namespace vlm;

// The positions of the Expert's decisions (seat 1), from whole duels played through the door.
const std::deque<Match>& ExpertPositions() {
  static MatchEvents quiet;
  static SeededRandom deck(2024);
  static const std::deque<Match> positions = [] {
    std::deque<Match> found;
    Match match(quiet, deck);
    match.SetScoreFilePath("");
    for (int duel = 0; duel < 6; ++duel) {
      match.ResetSeats();
      match.Start(HumanSeatsSetup(PlayMode::SinglePlayer, {{"First", 0}, {"Expert", 1}}));
      for (int step = 0; step < 2000 && !match.MatchOver; ++step) {
        const int seat = match.CurrentSeat;
        if (seat == 1) {
          found.emplace_back(match);
          const Action action = ExpertAction(match, static_cast<std::uint64_t>(step));
          match.Apply(action);
          continue;
        }
        int slot = 0;
        while (slot < HandSize && match.Check({ActionKind::PlaySlot, seat, slot}) != Refusal::None)
          ++slot;
        match.Apply(slot < HandSize ? Action{ActionKind::PlaySlot, seat, slot}
                                    : Action{ActionKind::EndTurn, seat, seat});
      }
    }
    return found;
  }();
  return positions;
}

// Counters: the median and the longest decision in milliseconds over the iterations, which
// cycle through the positions.
void BM_ExpertMove(benchmark::State& state) {
  const std::deque<Match>& positions = ExpertPositions();
  std::vector<double> ms;
  std::size_t next = 0;
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    const Action action = ExpertAction(positions[next], next);
    const std::chrono::duration<double, std::milli> took =
        std::chrono::steady_clock::now() - started;
    benchmark::DoNotOptimize(action.Value);
    ms.push_back(took.count());
    next = (next + 1) % positions.size();
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["worst_ms"] = ms.back();
  state.counters["positions"] = static_cast<double>(positions.size());
}
BENCHMARK(BM_ExpertMove)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace
