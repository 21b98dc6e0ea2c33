// A rejoin on loopback: from the connect of a machine that shows its seat's token to that
// machine holding the host's match (its phase running, the match taken up). Host and clients run
// in this process over real sockets; each round the rejoined machine is lost again (outside the
// measurement) so that its seat is held for the next. "median_ms" is the median rejoin.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "testkit/net_table.h"

namespace vlm::net::test {
namespace {

void BM_RejoinToHoldingTheMatch(benchmark::State& state) {
  const int seats = static_cast<int>(state.range(0));
  NetTable t(seats, BattleKind::War);
  t.Fill();
  t.Drain();
  const int seat = seats - 1;
  std::vector<double> rejoins;
  for (auto _ : state) {
    state.PauseTiming();
    const std::optional<RejoinTicket> ticket = t.Kill(seat);
    t.Settle([&] { return t.host->session.HeldSeconds(seat) > 0; });
    t.Drain();
    state.ResumeTiming();
    if (!ticket) {
      state.SkipWithError("no ticket");
      break;
    }
    const auto start = std::chrono::steady_clock::now();
    Machine& back = t.Rejoin(*ticket, "Cid", seat);
    const bool held = t.Settle(
        [&] { return back.session.Joining() == ClientPhase::Running && back.shell.resumed == 1; });
    rejoins.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    if (!held) {
      state.SkipWithError("the seat was not given back");
      break;
    }
  }
  if (!rejoins.empty()) {
    std::nth_element(rejoins.begin(), rejoins.begin() + rejoins.size() / 2, rejoins.end());
    state.counters["median_ms"] = rejoins[rejoins.size() / 2];
  }
}
BENCHMARK(BM_RejoinToHoldingTheMatch)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vlm::net::test
