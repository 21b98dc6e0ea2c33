// Opening the session browser on 1,000 listed sessions, and a frame of it drawn.
#include <benchmark/benchmark.h>

#include <string>

#include "netdialogs/sessions_dialog.h"
#include "testkit/fake_host.h"
#include "testkit/fake_network.h"

namespace vlm {
namespace {

constexpr int kSessions = 1000;

void FillLobby(testing::FakeNetwork& network) {
  for (int i = 0; i < kSessions; ++i) {
    const std::string n = std::to_string(i);
    network.sessions.push_back({n, "4", std::to_string(1 + i % 4), "Session " + n, "WAR!",
                                "10.0.0." + std::to_string(i % 250), i % 3 ? "" : "digest"});
  }
}

// The join button's whole path: probe, list, rows, and the dialog's activation.
void BM_OpenBrowser(benchmark::State& state) {
  testing::FakeHost host;
  testing::FakeNetwork network;
  FillLobby(network);
  SessionsDialog dialog(host, network);
  for (auto _ : state) {
    dialog.Open();
    benchmark::DoNotOptimize(dialog.SessionList.Count());
  }
}
BENCHMARK(BM_OpenBrowser)->Unit(benchmark::kMillisecond);

// One frame of the open browser over the page, on the game's 800 x 600 surface.
void BM_DrawBrowser(benchmark::State& state) {
  testing::FakeHost host;
  testing::FakeNetwork network;
  FillLobby(network);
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
