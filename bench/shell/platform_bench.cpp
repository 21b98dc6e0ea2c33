// The cost of an idle second on the title page: 100 frames with their timers, drawn and
// presented through the real loop on the dummy video driver, the clock jumping from deadline to
// deadline as it would while the game sleeps.
#include <benchmark/benchmark.h>

#include "platform/overlay.h"
#include "tests/shell/headless_game.h"

namespace {

// Invisible, it only ends the nested loop once a second of clock time has passed.
class OneSecond : public vlm::Overlay {
 public:
  const char* ClassName() const override { return "bench"; }
  void OnShow() override { started_ = false; }
  void Draw(SDL_Surface*) override {}
  void HandleEvent(const SDL_Event&) override {}
  void Tick(uint64_t nowMs) override {
    if (!started_) {
      started_ = true;
      end_ = nowMs + 1000;
    }
    if (nowMs >= end_) Close(vlm::kResultOk);
  }

 private:
  bool started_ = false;
  uint64_t end_ = 0;
};

void BM_IdleTitleSecond(benchmark::State& state) {
  vlm::testing::HeadlessGame game;
  vlm::MainWindow& main = game.main();
  if (auto failed = main.StartUp()) {
    state.SkipWithError(failed->c_str());
    return;
  }
  OneSecond second;
  for (auto _ : state) {
    game.loop().RunModal(second);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_IdleTitleSecond)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
