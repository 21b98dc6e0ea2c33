// The time of one board frame with two and with four seats, and of the game-type page with a
// description shown, drawn into the 800 x 600 surface; and of a frame in which only one card of
// the hand slides, through the real loop, drawn and presented in part or whole.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "gamehooks/game_hooks.h"
#include "platform/display.h"
#include "platform/loop.h"
#include "shell/pages/pages.h"
#include "shell/sprites/game_sprites.h"
#include "testkit/headless_game.h"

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

// A hot-seat duel in which one card of the hand slides to and fro, with nothing else moving: one
// frame of the loop each, drawn and presented only where the card was and is (partial:1), or
// drawn whole and presented as a whole frame is (partial:0), in a window of the given size.
void SlidingCardFrames(benchmark::State& state, int windowW, int windowH) {
  vlm::testing::HeadlessGame game;
  vlm::MainWindow& main = game.main();
  if (auto failed = main.StartUp()) {
    state.SkipWithError(failed->c_str());
    return;
  }
  SDL_SetWindowSize(game.display().Window(), windowW, windowH);
  vlm::ScriptStartHotseat(main, 0, {{"Ann", 0}, {"Bob", 1}});
  main.pages().board.SetHelpPage(-1);
  game.MoveMouse(420, 40);
  vlm::Loop& loop = game.loop();
  loop.SetDrawEveryFrame(state.range(0) == 0);
  loop.RunUntil(loop.NowMs() + 200);
  vlm::CardSprite& card = *main.sprites().Hand[0][2];
  int direction = 1;
  for (auto _ : state) {
    if (!card.Sliding) {
      vlm::StartSlide(card, direction * 200, 0);
      direction = -direction;
    }
    loop.RunUntil(loop.NowMs() + vlm::kFrameIntervalMs);
    benchmark::ClobberMemory();
  }
}
void BM_BoardFrameSlidingCard(benchmark::State& state) {
  SlidingCardFrames(state, vlm::kSurfaceWidth, vlm::kSurfaceHeight);
}
BENCHMARK(BM_BoardFrameSlidingCard)
    ->ArgName("partial")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

// The same in full screen on a 1280 x 960 desktop: every changed pixel scaled into the window.
void BM_BoardFrameSlidingCardFullScreen(benchmark::State& state) {
  SlidingCardFrames(state, 1280, 960);
}
BENCHMARK(BM_BoardFrameSlidingCardFullScreen)
    ->ArgName("partial")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

// A whole present in full screen on a 1280 x 960 desktop: the picture scaled into the window's
// own picture and handed over, every pixel, as after the window lost its picture; and one into
// the 800 x 600 window.
void BM_FullScreenPresent(benchmark::State& state) {
  vlm::testing::HeadlessGame game;
  vlm::MainWindow& main = game.main();
  if (auto failed = main.StartUp()) {
    state.SkipWithError(failed->c_str());
    return;
  }
  vlm::Display& display = game.display();
  SDL_SetWindowSize(display.Window(), static_cast<int>(state.range(0)),
                    static_cast<int>(state.range(1)));
  main.DrawFrame();
  for (auto _ : state) {
    display.Invalidate();
    display.Present();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FullScreenPresent)
    ->ArgNames({"w", "h"})
    ->Args({1280, 960})
    ->Args({800, 600})
    ->Unit(benchmark::kMicrosecond);

// The baselines the presents are measured against, in the same run: what a bare program needs
// just to copy one 800 x 600 RGB565 frame (960 KB), and one 1280 x 960 picture of 32-bit pixels.
void BM_BareCopy(benchmark::State& state) {
  const auto bytes = static_cast<size_t>(state.range(0));
  std::vector<char> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BareCopy)
    ->ArgName("bytes")
    ->Arg(800 * 600 * 2)
    ->Arg(1280 * 960 * 4)
    ->Unit(benchmark::kMicrosecond);

// Its two long lines are fitted to the surface's width every frame.
void BM_GameTypeFrameDescription(benchmark::State& state) {
  vlm::testing::HeadlessGame game;
  vlm::MainWindow& main = game.main();
  if (auto failed = main.StartUp()) {
    state.SkipWithError(failed->c_str());
    return;
  }
  main.pages().title.Show(false);
  main.ShowPage(vlm::Screen::GameType);
  const vlm::ButtonSprite& internet = *main.sprites().Internet;
  game.MoveMouse(static_cast<int>(internet.x) + 5, static_cast<int>(internet.y) + 5);
  for (auto _ : state) {
    main.FrameTick(1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GameTypeFrameDescription)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
