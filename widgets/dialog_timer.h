// A timer that runs while its dialog is open.
#pragma once

#include <cstdint>
#include <functional>

namespace vlm {

// A timer owned by a dialog: it fires from the dialog's Tick, so it runs only while the dialog
// is open. Its interval counts from the first tick after Start.
class DialogTimer {
 public:
  DialogTimer(uint64_t intervalMs, std::function<void()> onTimer)
      : intervalMs_(intervalMs), onTimer_(std::move(onTimer)) {}

  void Start() {
    running_ = true;
    armed_ = false;
  }
  void Stop() { running_ = false; }
  bool Running() const { return running_; }
  uint64_t IntervalMs() const { return intervalMs_; }

  // Fires at most once per call, however late the tick is.
  void Tick(uint64_t nowMs) {
    if (!running_) return;
    if (!armed_) {
      next_ = nowMs + intervalMs_;
      armed_ = true;
      return;
    }
    if (nowMs < next_) return;
    next_ = nowMs + intervalMs_;
    onTimer_();
  }

 private:
  uint64_t intervalMs_;
  std::function<void()> onTimer_;
  bool running_ = false;
  bool armed_ = false;
  uint64_t next_ = 0;
};

}  // namespace vlm
