// Test helpers: SDL started on its dummy drivers, and an event source that plays a timeline.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <memory>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/platform.h"

namespace vlm::testing {

// One SDL (video on the dummy driver) and one window per test.
class SdlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    runtime_ = std::make_unique<SdlRuntime>();
    display_ = std::make_unique<Display>(40, 30, false);
  }
  void TearDown() override {
    display_.reset();
    runtime_.reset();
  }
  Display& display() { return *display_; }

 private:
  std::unique_ptr<SdlRuntime> runtime_;
  std::unique_ptr<Display> display_;
};

inline SDL_Event MouseEvent(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
  }
  return e;
}

inline SDL_Event KeyEvent(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  return e;
}

inline SDL_Event QuitEvent() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  return e;
}

// Hands out events at fixed times on a manual clock; between them the clock moves to each
// deadline asked for. A "stall" moves the clock past deadlines, as a slow machine would. When
// the timeline is used up the source answers with SDL_QUIT.
class TimelineEvents : public EventSource {
 public:
  explicit TimelineEvents(ManualClock& clock) : clock_(clock) {}

  void At(uint64_t ms, SDL_Event event) { items_.push_back({ms, event, false}); }
  void StallUntil(uint64_t ms) { items_.push_back({ms, {}, true}); }
  void QuitAt(uint64_t ms) { At(ms, QuitEvent()); }

  std::optional<SDL_Event> Wait(uint64_t deadlineMs) override {
    ++waits;
    if (items_.empty()) return QuitEvent();
    Item& next = items_.front();
    if (next.stall) {
      clock_.AdvanceTo(next.ms);
      items_.pop_front();
      return std::nullopt;
    }
    if (next.ms > deadlineMs) {
      clock_.AdvanceTo(deadlineMs);
      return std::nullopt;
    }
    clock_.AdvanceTo(next.ms);
    const SDL_Event event = next.event;
    items_.pop_front();
    return event;
  }

  int waits = 0;

 private:
  struct Item {
    uint64_t ms;
    SDL_Event event;
    bool stall;
  };
  ManualClock& clock_;
  std::deque<Item> items_;
};

}  // namespace vlm::testing
