// The real game without a window: SDL's dummy drivers, a manual clock, an event queue the test
// fills, no sound device, and a fresh game folder with a link to the built Media/.
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "shell/main_window.h"

#ifndef VELMORA_TEST_MEDIA_DIR
#error "VELMORA_TEST_MEDIA_DIR must name the built Media folder"
#endif

namespace vlm::testing {

// Hands out queued events; when the queue is empty the clock jumps to the deadline.
class QueuedEvents : public EventSource {
 public:
  explicit QueuedEvents(ManualClock& clock) : clock_(clock) {}
  std::deque<SDL_Event> queue;
  std::optional<SDL_Event> Wait(uint64_t deadlineMs) override {
    if (!queue.empty()) {
      SDL_Event e = queue.front();
      queue.pop_front();
      return e;
    }
    if (deadlineMs != kNoDeadline) clock_.AdvanceTo(deadlineMs);
    return std::nullopt;
  }

 private:
  ManualClock& clock_;
};

inline std::filesystem::path FreshGameFolder() {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "velmora-game-XXXXXX").string();
  fs::path folder = mkdtemp(pattern.data());
  fs::create_directory_symlink(VELMORA_TEST_MEDIA_DIR, folder / "Media");
  return folder;
}

struct SdlDummy {
  SdlDummy() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
};

class HeadlessGame {
 public:
  explicit HeadlessGame(uint64_t seed = 7, std::filesystem::path folder = FreshGameFolder())
      : folder_(std::move(folder)),
        display_(0, 0, false),
        events_(clock_),
        audio_(AudioOptions{false, false}),
        loop_(clock_, events_, display_),
        platform_{clock_, events_, display_, audio_, loop_},
        main_(platform_, folder_.string(), seed) {}
  ~HeadlessGame() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  MainWindow& main() { return main_; }
  Display& display() { return display_; }
  Loop& loop() { return loop_; }
  QueuedEvents& events() { return events_; }
  const std::filesystem::path& folder() const { return folder_; }

  // Puts the mouse at (x, y) as the hover tests read it and tells the game it moved (outside the
  // loop, so the next frame is drawn whole).
  void MoveMouse(int x, int y) {
    display_.SetScriptedMouse(x, y);
    display_.MarkChanged();
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    main_.HandleEvent(e);
  }
  // A left button pressed and released at (x, y).
  void Click(int x, int y) {
    MoveMouse(x, y);
    SDL_Event e{};
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.type = SDL_MOUSEBUTTONDOWN;
    main_.HandleEvent(e);
    e.type = SDL_MOUSEBUTTONUP;
    main_.HandleEvent(e);
  }

 private:
  SdlDummy dummy_;
  SdlRuntime sdl_;
  std::filesystem::path folder_;
  ManualClock clock_;
  Display display_;
  QueuedEvents events_;
  Audio audio_;
  Loop loop_;
  Platform platform_;
  MainWindow main_;
};

}  // namespace vlm::testing
