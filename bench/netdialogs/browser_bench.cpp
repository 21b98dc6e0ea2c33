// Opening the session browser on 1,000 and 10,000 listed sessions, and a frame of it drawn. The
// lobby's statements run off the window's thread; what is measured here is the window thread's
// part: the list's answer turned into rows (full ones dimmed) and the first frame drawn.
#include <benchmark/benchmark.h>

#include <string>

#include "netdialogs/sessions_dialog.h"
#include "testkit/fake_host.h"
#include "testkit/fake_network.h"

namespace vlm {
namespace {

void FillLobby(testing::FakeNetwork& network, int count) {
  network.answerAtOnce = true;  // the worker's answer, delivered as it comes
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    // Every fifth name is too long for its column and ends in an ellipsis.
    const std::string name = i % 5 ? "Session " + n : "The long siege of the keep, game " + n;
    network.sessions.push_back({n, "4", std::to_string(1 + i % 4), name, "WAR!",
                                "10.0.0." + std::to_string(i % 250), i % 3 ? "" : "Yes", ""});
  }
}

// The join button's whole path on the window's thread: the list's rows, the dialog's activation
// and its first frame.
void BM_OpenBrowser(benchmark::State& state) {
  testing::FakeHost host;
  testing::FakeNetwork network;
  FillLobby(network, static_cast<int>(state.range(0)));
  SessionsDialog dialog(host, network);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
  for (auto _ : state) {
    dialog.Open();
    dialog.Reopen();
    dialog.OnShow();
    dialog.Draw(surface);
    benchmark::DoNotOptimize(dialog.SessionList.Count());
  }
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_OpenBrowser)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One frame of the open browser over the page, on the game's 800 x 600 surface.
void BM_DrawBrowser(benchmark::State& state) {
  testing::FakeHost host;
  testing::FakeNetwork network;
  FillLobby(network, 1000);
  SessionsDialog dialog(host, network);
  dialog.Open();
  dialog.Reopen();
  dialog.OnShow();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
  for (auto _ : state) {
    dialog.Draw(surface);
    benchmark::ClobberMemory();
  }
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_DrawBrowser)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vlm

BENCHMARK_MAIN();
