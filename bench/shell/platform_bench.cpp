// What an idle game costs the processor: one second of clock time on the title page, on the board
// of a single-player duel waiting for the human, and with a message box open over the title page,
// run through the real loop on the dummy video driver with the clock jumping from deadline to
// deadline as it would while the game sleeps. The "core_pct" counter is the processor time of that
// second as a percentage of one core.
//
// And the start-up: from nothing to the first frame presented, on the game's own platform (its
// clock, its events, its sound device as the environment's audio driver allows); only the video
// driver is dummy.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>

#include "gamehooks/game_hooks.h"
#include "media/media_set.h"
#include "platform/message_box.h"
#include "platform/overlay.h"
#include "shell/pages/pages.h"
#include "testkit/headless_game.h"

namespace {

double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Ends the nested loop once a second of clock time has passed; draws the dialog it holds, if any.
class OneSecond : public vlm::Overlay {
 public:
  explicit OneSecond(vlm::Overlay* dialog = nullptr) : dialog_(dialog) {}
  const char* ClassName() const override { return "bench"; }
  void OnShow() override { started_ = false; }
  void Draw(SDL_Surface* surface) override {
    if (dialog_) dialog_->Draw(surface);
  }
  void HandleEvent(const SDL_Event&) override {}
  bool Animating() const override { return dialog_ && dialog_->Animating(); }
  // Its own end, and what the dialog it holds asks for.
  uint64_t NextChangeMs(uint64_t nowMs) const override {
    const uint64_t dialog = dialog_ ? dialog_->NextChangeMs(nowMs) : vlm::kNoDeadline;
    return started_ ? std::min(end_, dialog) : vlm::kEveryFrame;
  }
  void Tick(uint64_t nowMs) override {
    if (!started_) {
      started_ = true;
      end_ = nowMs + 1000;
    }
    if (nowMs >= end_) Close(vlm::kResultOk);
  }

 private:
  vlm::Overlay* dialog_;
  bool started_ = false;
  uint64_t end_ = 0;
};

enum IdlePage { kTitle = 0, kDuelBoard = 1, kDialog = 2 };

void BM_IdleSecond(benchmark::State& state) {
  vlm::testing::HeadlessGame game;
  vlm::MainWindow& main = game.main();
  if (auto failed = main.StartUp()) {
    state.SkipWithError(failed->c_str());
    return;
  }
  const auto page = static_cast<IdlePage>(state.range(0));
  std::unique_ptr<vlm::MessageBoxOverlay> box;
  if (page == kDuelBoard) {
    vlm::ScriptStartSingle(main, "Ann", 0);
    main.pages().board.SetHelpPage(-1);
    game.MoveMouse(400, 300);
  } else if (page == kDialog) {
    box = std::make_unique<vlm::MessageBoxOverlay>("The lobby cannot be reached just now.");
  }
  OneSecond second(box.get());
  game.loop().RunModal(second);  // settles the first frames after the set-up
  double cpu = 0;
  for (auto _ : state) {
    const double before = ProcessSeconds();
    game.loop().RunModal(second);
    cpu += ProcessSeconds() - before;
    benchmark::ClobberMemory();
  }
  state.counters["core_pct"] = 100.0 * cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IdleSecond)
    ->ArgName("page")
    ->Arg(kTitle)
    ->Arg(kDuelBoard)
    ->Arg(kDialog)
    ->Unit(benchmark::kMillisecond);

// Closes itself in the first frame, so its nested loop ends once that frame is presented.
class FirstFrame : public vlm::Overlay {
 public:
  const char* ClassName() const override { return "bench"; }
  void Draw(SDL_Surface*) override {}
  void HandleEvent(const SDL_Event&) override {}
  void Tick(uint64_t) override { Close(vlm::kResultOk); }
};

void BM_StartUpToFirstFrame(benchmark::State& state) {
  vlm::testing::SdlDummy video;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  for (auto _ : state) {
    state.PauseTiming();
    const std::filesystem::path folder = vlm::testing::FreshGameFolder();
    state.ResumeTiming();
    {
      vlm::SdlRuntime sdl;
      // As the game starts: the pictures load while the window opens.
      auto pictures = std::make_unique<vlm::MediaLoading>((folder / "Media").string());
      vlm::RealPlatform real(0, 0, false);
      vlm::Platform& platform = real.Get();
      vlm::MainWindow main(platform, folder.string(), 7);
      main.UseMediaLoading(std::move(pictures));
      if (auto failed = main.StartUp()) {
        state.SkipWithError(failed->c_str());
        break;
      }
      FirstFrame first;
      platform.loop.RunModal(first);
      benchmark::ClobberMemory();
      state.PauseTiming();
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
