// The time of one board frame with two and with four seats, and of the game-type page with a
// description shown, drawn into the 800 x 600 surface.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "shell/pages/pages.h"
#include "shell/sprites/game_sprites.h"
#include "tests/shell/headless_game.h"
#include "tools/script/game_hooks.h"

namespace {

// One board frame of a hot-seat match with the mouse over the hand (outline and tip drawn too).
void BM_BoardFrame(benchmark::State& state) {
  vlm::testing::HeadlessGame game;
  vlm::MainWindow& main = game.main();
  if (auto failed = main.StartUp()) {
    state.SkipWithError(failed->c_str());
    return;
  }
  const std::vector<std::pair<std::string, int>> seats = {
      {"Ann", 0}, {"Bob", 1}, {"Cid", 2}, {"Dee", 3}};
  vlm::ScriptStartHotseat(main, 0, {seats.begin(), seats.begin() + state.range(0)});
  main.pages().board.SetHelpPage(-1);
  game.MoveMouse(400, 500);
  for (auto _ : state) {
    main.FrameTick(1);
    benchmark::ClobberMemory();
  }
}
void BM_BoardFrameTwoSeats(benchmark::State& state) {
  BM_BoardFrame(state);
}
void BM_BoardFrameFourSeats(benchmark::State& state) {
  BM_BoardFrame(state);
}
BENCHMARK(BM_BoardFrameTwoSeats)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardFrameFourSeats)->Arg(4)->Unit(benchmark::kMicrosecond);

// Its two long lines are fitted to the surface's width every frame.
void BM_GameTypeFrameDescription(benchmark::State& state) {
  vlm::testing::HeadlessGame game;
  vlm::MainWindow& main = game.main();
  if (auto failed = main.StartUp()) {
    state.SkipWithError(failed->c_str());
    return;
  }
  main.pages().title.Show(false);
  main.pages().gameType.Show(true);
  const vlm::TButtonSprite& internet = *main.sprites().Internet;
  game.MoveMouse(static_cast<int>(internet.x) + 5, static_cast<int>(internet.y) + 5);
  for (auto _ : state) {
    main.FrameTick(1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GameTypeFrameDescription)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
