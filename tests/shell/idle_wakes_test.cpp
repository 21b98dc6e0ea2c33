// While nothing on the page can change, the game's loop asks for no wake at all; when something
// will change, it asks for the wake that shows it: every frame while a card slides, the message
// line's expiry, the match clock's next second on the board. Timed by the manual clock only.
#include <gtest/gtest.h>

#include <fstream>

#include "gamehooks/game_hooks.h"
#include "platform/loop.h"
#include "platform/overlay.h"
#include "rules/match.h"
#include "rules/match_test_access.h"
#include "shell/pages/pages.h"
#include "shell/sprites/game_sprites.h"
#include "testkit/headless_game.h"

namespace vlm {
namespace {

using testing::HeadlessGame;

class IdleWakes : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(game.folder() / "players.ini")
        << "[General]\nPlayerCount=1\n[Player_1]\nName=Ann\nImage=2\n";
    ASSERT_EQ(game.main().StartUp(), std::nullopt);
  }
  // Runs the game on until the clock reads `ms` and gives the loop's next wake from then, as a
  // time from now (kNoDeadline for none).
  uint64_t WakeAt(uint64_t ms) {
    Loop& loop = game.loop();
    loop.RunUntil(ms);
    const uint64_t wake = loop.NextWakeMs();
    return wake == kNoDeadline ? kNoDeadline : wake - loop.NowMs();
  }

  HeadlessGame game;
};

TEST_F(IdleWakes, TitleAndPlayerListAskForNone) {
  EXPECT_EQ(WakeAt(2000), kNoDeadline);
  // A message line goes at the chat timer's next beat.
  game.main().AddChatLine("The lobby cannot be reached just now.");
  game.display().MarkChanged();
  const uint64_t wake = WakeAt(2010);
  EXPECT_GT(wake, 10u);
  EXPECT_LE(wake, 3000u);
  EXPECT_EQ(WakeAt(6000), kNoDeadline);
  EXPECT_TRUE(game.main().MessageLines().empty());

  // The player list: a timer of its own and the frames stay asleep too.
  Loop& loop = game.loop();
  loop.AddTimer("open", 10, true, [&] {
    loop.RemoveTimer("open");
    game.Click(400, 253);  // "single"
  });
  loop.AddTimer("look", 2000, true, [&] {
    loop.RemoveTimer("look");
    ASSERT_NE(loop.TopOverlay(), nullptr);
    EXPECT_STREQ(loop.TopOverlay()->ClassName(), "TfPlayerList");
    EXPECT_EQ(loop.TopOverlay()->NextChangeMs(loop.NowMs()), kNoDeadline);
    loop.TopOverlay()->Close(kResultCancel);
  });
  loop.RunUntil(loop.NowMs() + 3000);
  EXPECT_EQ(loop.ModalDepth(), 0u);
}

TEST_F(IdleWakes, BoardAsksForTheClockAndForEveryFrameWhileACardSlides) {
  ScriptStartSingle(game.main(), "Ann", 0);
  game.main().pages().board.SetHelpPage(-1);
  game.MoveMouse(400, 300);
  // The turn's banner and the buildings settle; then only the match clock's second is left
  // (it counts on the seconds since the start).
  EXPECT_EQ(WakeAt(3500), 500u);

  CardSprite& card = *game.main().sprites().Hand[0][2];
  StartSlide(card, 100, 0);
  game.display().MarkChanged();
  EXPECT_EQ(WakeAt(3520), 10u);
  EXPECT_TRUE(card.Sliding);
  // The slide ends after 20 steps; the frame after lays the hand out, and the loop sleeps again.
  EXPECT_EQ(WakeAt(3800), 200u);
  EXPECT_FALSE(card.Sliding);
  EXPECT_EQ(card.x, 2 * (game.main().sprites().CardWidth() + 10));
}

TEST_F(IdleWakes, AFallenCastleWakesTheLoopOnlyUntilItHasSunk) {
  ScriptStartSingle(game.main(), "Ann", 0);
  game.main().pages().board.SetHelpPage(-1);
  game.MoveMouse(400, 300);
  EXPECT_EQ(WakeAt(3500), 500u);
  MatchTestAccess access(game.main().match());
  access.EliminateSeat(1);
  access.EvaluateMatchEnd();
  ASSERT_TRUE(game.main().match().MatchOver);
  // It sinks a unit a tick and shakes while its top shows above the ground: the build timer's
  // beat until then, and nothing at all afterwards (the match is over, its clock stopped).
  EXPECT_LE(WakeAt(5000), 100u);
  EXPECT_LT(game.main().sprites().Castle[1]->y, 500);
  EXPECT_EQ(WakeAt(7000), kNoDeadline);
  EXPECT_GE(game.main().sprites().Castle[1]->y, 500);
}

}  // namespace
}  // namespace vlm
