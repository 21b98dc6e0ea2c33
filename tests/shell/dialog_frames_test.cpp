// An open dialog is drawn again only when its picture changes (a caret blinks, a timer shows
// something), and what the surface shows between those frames is exactly what drawing the page
// and the dialog anew would show.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/overlay.h"
#include "shell/main_window.h"
#include "testkit/headless_game.h"

namespace vlm {
namespace {

using testing::HeadlessGame;

struct DialogCase {
  const char* roster;  // "players.ini", or "" for none
  const char* dialog;  // what the title's "single" opens
};

class DialogFrames : public ::testing::TestWithParam<DialogCase> {};

TEST_P(DialogFrames, AreDrawnOnlyWhenTheyChange) {
  HeadlessGame g(11);
  if (*GetParam().roster) std::ofstream(g.folder() / "players.ini") << GetParam().roster;
  ASSERT_EQ(g.main().StartUp(), std::nullopt);
  int draws = 0;
  g.loop().SetDrawHandler([&] {
    ++draws;
    g.main().DrawFrame();
  });

  Loop& loop = g.loop();
  constexpr uint64_t kOpenAt = 100, kCloseAt = 3100;
  int drawsWhenOpened = 0, checks = 0, differing = 0;
  std::string opened;
  // Between frames (5 ms after each), the surface must equal a fresh drawing of everything.
  loop.AddTimer("open", kOpenAt, true, [&] {
    loop.SetEnabled("open", false);
    loop.AddTimer(
        "check", 5, true,
        [&] {
          loop.SetInterval("check", 10);
          Overlay* top = loop.TopOverlay();
          if (!top || draws == drawsWhenOpened) return;  // not drawn yet
          if (opened.empty()) opened = top->ClassName();
          SDL_Surface* s = g.display().Surface();
          const size_t bytes = static_cast<size_t>(s->pitch) * s->h;
          const std::vector<Uint8> shown(static_cast<Uint8*>(s->pixels),
                                         static_cast<Uint8*>(s->pixels) + bytes);
          g.main().DrawFrame();
          top->Draw(s);
          ++checks;
          if (std::memcmp(shown.data(), s->pixels, bytes) != 0 && ++differing <= 3)
            ADD_FAILURE() << "the surface is stale at " << loop.NowMs() << " ms";
          if (loop.NowMs() >= kCloseAt) loop.Quit();  // the dialog closes as cancelled
        },
        false);
    drawsWhenOpened = draws;
    g.Click(400, 253);  // "single"
  });
  loop.RunUntil(kCloseAt + 100);

  EXPECT_EQ(opened, GetParam().dialog);
  EXPECT_GT(checks, 250);
  // A caret blinks about twice a second; nothing else moves.
  EXPECT_LT(draws - drawsWhenOpened, 20);
}

INSTANTIATE_TEST_SUITE_P(
    TitleSingle, DialogFrames,
    ::testing::Values(DialogCase{"", "TFCharCreate"},  // the name field's caret blinks
                                                       // No profile with a name: the empty list's
                                                       // dragon is painted again and again.
                      DialogCase{"[General]\nPlayerCount=1\n[Player_1]\nImage=2\n", "TfPlayerList"},
                      DialogCase{"[General]\nPlayerCount=1\n[Player_1]\nName=Ann\nImage=2\n",
                                 "TfPlayerList"}),
    [](const auto& test) { return std::to_string(test.index); });

}  // namespace
}  // namespace vlm
