// A timer that runs while its dialog is open.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/next_change.h"

namespace vlm {

// A timer owned by a dialog: it fires from the dialog's Tick, so it runs only while the dialog
// is open. Its interval counts from the first tick after Start. The callback returns whether it
// changed what the dialog shows, so that the dialog is drawn again.
//
// With `hasWork`, it fires only while that says there is something to do; in between it asks
// for no frame, and its deadlines keep their places, so that it fires when it would have fired
// had it been ticked all along.
class DialogTimer {
 public:
  DialogTimer(uint64_t intervalMs, std::function<bool()> onTimer,
              std::function<bool()> hasWork = {})
      : intervalMs_(intervalMs), onTimer_(std::move(onTimer)), hasWork_(std::move(hasWork)) {}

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
    if (hasWork_ && !hasWork_()) {
      next_ += (nowMs - next_) / intervalMs_ * intervalMs_ + intervalMs_;
      return false;
    }
    next_ = nowMs + intervalMs_;
    return onTimer_();
  }
  // When the next Tick may fire (platform/next_change.h): the next tick arms a timer just
  // started; a timer without work waits for what gives it some.
  uint64_t NextMs(uint64_t nowMs) const {
    if (!running_) return kNoDeadline;
    if (!armed_) return kEveryFrame;
    if (hasWork_ && !hasWork_()) return kNoDeadline;
    if (next_ >= nowMs) return next_;
    return next_ + (nowMs - next_ + intervalMs_ - 1) / intervalMs_ * intervalMs_;
  }

 private:
  uint64_t intervalMs_;
  std::function<bool()> onTimer_;
  std::function<bool()> hasWork_;
  bool running_ = false;
  bool armed_ = false;
  uint64_t next_ = 0;
};

}  // namespace vlm
