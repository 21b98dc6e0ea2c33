// A timer that runs while its dialog is open.
#pragma once

#include <cstdint>
#include <functional>

namespace vlm {

// A timer owned by a dialog: it fires from the dialog's Tick, so it runs only while the dialog
// is open. Its interval counts from the first tick after Start. The callback returns whether it
// changed what the dialog shows, so that the dialog is drawn again.
class DialogTimer {
 public:
  DialogTimer(uint64_t intervalMs, std::function<bool()> onTimer)
      : intervalMs_(intervalMs), onTimer_(std::move(onTimer)) {}

  void Start() {
    running_ = true;
    armed_ = false;
  }
  void Stop() { running_ = false; }
  bool Running() const { return running_; }
  uint64_t IntervalMs() const { return intervalMs_; }

  // Fires at most once per call, however late the tick is; true when it fired and changed what
  // the dialog shows.
  bool Tick(uint64_t nowMs) {
    if (!running_) return false;
    if (!armed_) {
      next_ = nowMs + intervalMs_;
      armed_ = true;
      return false;
    }
    if (nowMs < next_) return false;
    next_ = nowMs + intervalMs_;
    return onTimer_();
  }

 private:
  uint64_t intervalMs_;
  std::function<bool()> onTimer_;
  bool running_ = false;
  bool armed_ = false;
  uint64_t next_ = 0;
};

}  // namespace vlm
