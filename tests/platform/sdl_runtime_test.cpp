// Starting SDL: with no display to show the window on, the game stops with a reason instead of
// running unseen on a driver that draws nowhere.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/platform.h"

namespace vlm {
namespace {

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SdlRuntime, NoDisplayStopsStartUpAndADriverAskedForByNameStarts) {
  {
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    ScopedEnv x("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    try {
      SdlRuntime sdl;
      // A machine with a console display of its own may still open one: never an unseen one.
      const std::string chosen = SDL_GetCurrentVideoDriver();
      EXPECT_NE(chosen, "offscreen");
      EXPECT_NE(chosen, "dummy");
    } catch (const std::runtime_error& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr("no display answered"));
    }
  }
  ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
  SdlRuntime sdl;
  EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "dummy");
}

}  // namespace
}  // namespace vlm
