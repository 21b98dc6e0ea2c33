// The network round trip on loopback: a client's end of turn goes to the host, which relays it,
// and every other client has handled it. Host and three clients run in this process, each with
// its own match, over real sockets; "median_us" is the median of the round trips measured.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "testkit/net_table.h"

namespace vlm::net::test {
namespace {

void BM_ClientActionRoundTrip(benchmark::State& state) {
  const int seats = static_cast<int>(state.range(0));
  NetTable t(seats, BattleKind::Cycle);
  const char* names[] = {"Ann", "Bob", "Cid"};
  for (int i = 1; i < seats; ++i) {
    Machine& c = t.Join(names[i - 1], i);
    t.Settle([&] { return c.session.LocalSeat() == i; });
  }
  t.Settle([&] {
    return t.host->session.Net().MatchStarted && t.clients.back()->session.AllSeatsJoined();
  });
  t.Drain();

  std::vector<double> trips;
  for (auto _ : state) {
    Match& hostMatch = t.host->match;
    if (hostMatch.CurrentSeat == 0) {
      // The host's own turn is not a client's action: it is passed outside the measurement.
      state.PauseTiming();
      t.host->EndTurn();
      t.Settle([&] {
        for (auto& c : t.clients)
          if (c->match.CurrentSeat != hostMatch.CurrentSeat) return false;
        return true;
      });
      state.ResumeTiming();
      continue;
    }
    Machine& actor = t.at(hostMatch.CurrentSeat);
    const int next = (hostMatch.CurrentSeat + 1) % seats;
    const auto start = std::chrono::steady_clock::now();
    actor.EndTurn();
    t.Settle([&] {
      if (hostMatch.CurrentSeat != next) return false;
      for (auto& c : t.clients)
        if (c->match.CurrentSeat != next) return false;
      return true;
    });
    trips.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
  }
  if (!trips.empty()) {
    std::nth_element(trips.begin(), trips.begin() + trips.size() / 2, trips.end());
    state.counters["median_us"] = trips[trips.size() / 2];
  }
}
BENCHMARK(BM_ClientActionRoundTrip)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vlm::net::test

BENCHMARK_MAIN();
