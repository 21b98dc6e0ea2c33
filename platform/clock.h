// The one clock every timer and the frame cadence read. The game uses the SDL clock; tests and the
// scripted driver use a manual clock that only moves when told to.
#pragma once

#include <cstdint>

namespace vlm {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary start; never goes backwards.
  virtual uint64_t NowMs() = 0;
};

class SdlClock : public Clock {
 public:
  uint64_t NowMs() override;
};

class ManualClock : public Clock {
 public:
  explicit ManualClock(uint64_t startMs = 0) : now_(startMs) {}
  uint64_t NowMs() override { return now_; }
  void Advance(uint64_t ms) { now_ += ms; }
  // Moves the clock to an absolute time; earlier times are ignored so it never runs backwards.
  void AdvanceTo(uint64_t ms) {
    if (ms > now_) now_ = ms;
  }

 private:
  uint64_t now_;
};

}  // namespace vlm
