#include "platform/message_box.h"

#include <gtest/gtest.h>

#include "platform/loop.h"
#include "tests/platform/sdl_env.h"

namespace vlm {
namespace {

using testing::KeyEvent;
using testing::MouseEvent;
using testing::TimelineEvents;

class MessageBoxTest : public testing::SdlTest {};

TEST_F(MessageBoxTest, ClosesOnOkKeysAndClicksButNotOnClicksElsewhere) {
  struct Case {
    const char* label;
    std::vector<SDL_Event> events;  // the last one closes the box
  };
  const MessageBoxOverlay probe("Unable to write to /tmp/VLM.ini");
  const SDL_Rect ok = probe.OkRect();
  const int cx = ok.x + ok.w / 2, cy = ok.y + ok.h / 2;
  const Case cases[] = {
      {"return", {KeyEvent(SDLK_a), KeyEvent(SDLK_RETURN)}},
      {"escape", {KeyEvent(SDLK_ESCAPE)}},
      {"click",
       {MouseEvent(SDL_MOUSEBUTTONDOWN, 5, 5), MouseEvent(SDL_MOUSEBUTTONUP, 5, 5),
        MouseEvent(SDL_MOUSEBUTTONDOWN, cx, cy), MouseEvent(SDL_MOUSEBUTTONUP, 5, 5),
        MouseEvent(SDL_MOUSEBUTTONDOWN, cx, cy), MouseEvent(SDL_MOUSEBUTTONUP, cx, cy)}},
  };
  for (const Case& c : cases) {
    ManualClock clock;
    TimelineEvents events(clock);
    Loop loop(clock, events, display());
    int pageEvents = 0;
    loop.SetEventHandler([&](const SDL_Event&) { ++pageEvents; });
    uint64_t t = 100;
    for (const SDL_Event& e : c.events) events.At(t += 10, e);
    events.At(t + 50, KeyEvent(SDLK_RETURN));  // after the box: the page's
    MessageBoxOverlay box("Unable to write to /tmp/VLM.ini");
    uint64_t closedAt = 0;
    loop.AddTimer("show", 50, true, [&] {
      loop.SetEnabled("show", false);
      EXPECT_EQ(loop.RunModal(box), kResultOk);
      closedAt = clock.NowMs();
    });
    loop.Run();
    EXPECT_EQ(closedAt, t) << c.label;
    EXPECT_EQ(pageEvents, 2) << c.label;  // the key after it, then the quit
  }
}

TEST_F(MessageBoxTest, IsCentredShowsItsTextAndHighlightsOkUnderTheMouse) {
  MessageBoxOverlay box(std::string(300, 'x') + " end");
  EXPECT_STREQ(box.ClassName(), "message");
  EXPECT_EQ(box.Message().substr(box.Message().size() - 4), " end");
  const SDL_Rect panel = box.PanelRect();
  EXPECT_NEAR(panel.x + panel.w / 2, 400, 1);
  EXPECT_NEAR(panel.y + panel.h / 2, 300, 1);
  EXPECT_LE(panel.w, 800);
  const SDL_Rect ok = box.OkRect();
  EXPECT_TRUE(SDL_HasIntersection(&panel, &ok));
  EXPECT_EQ(box.CursorAt(ok.x + 2, ok.y + 2), Cursor::Hand);
  // However long the text, the box and its button stay on the surface.
  std::string essay;
  for (int i = 0; i < 400; ++i) essay += "The lobby could not be reached. ";
  const MessageBoxOverlay tall(essay);
  EXPECT_GE(tall.PanelRect().y, 0);
  EXPECT_LE(tall.OkRect().y + tall.OkRect().h, 600);
  EXPECT_EQ(box.CursorAt(panel.x + 2, panel.y + 2), Cursor::Arrow);

  SDL_Surface* s = display().Surface();
  auto okPixel = [&] {
    return static_cast<Uint16*>(s->pixels)[(ok.y + 3) * s->pitch / 2 + ok.x + 3];
  };
  SDL_FillRect(s, nullptr, 0);
  box.Draw(s);
  const Uint16 plain = okPixel();
  EXPECT_NE(static_cast<Uint16*>(s->pixels)[(panel.y + panel.h / 2) * s->pitch / 2 + panel.x + 8],
            0);
  EXPECT_EQ(static_cast<Uint16*>(s->pixels)[10], 0);  // the page around it is left alone
  box.HandleEvent(MouseEvent(SDL_MOUSEMOTION, ok.x + 3, ok.y + 3));
  box.Draw(s);
  EXPECT_NE(okPixel(), plain);
}

}  // namespace
}  // namespace vlm
