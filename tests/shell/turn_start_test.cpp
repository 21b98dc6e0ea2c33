// The start of a turn on the board: the banner and its click for the next human, the view going
// to the current castle, and a castle that is a target however low it stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamehooks/game_hooks.h"
#include "platform/cues.h"
#include "platform/platform.h"
#include "profiles/settings.h"
#include "rules/match.h"
#include "rules/match_test_access.h"
#include "shell/main_window.h"
#include "shell/pages/pages.h"
#include "shell/sprites/game_sprites.h"
#include "testkit/headless_game.h"

namespace vlm {
namespace {

using testing::HeadlessGame;

class TurnStart : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(main().StartUp()); }
  MainWindow& main() { return game.main(); }
  Match& match() { return main().match(); }
  GameSprites& sprites() { return main().sprites(); }
  BoardPage& board() { return main().pages().board; }
  void Seats(int n) {
    std::vector<std::pair<std::string, int>> who = {{"Ann", 0}, {"Bob", 1}, {"Cid", 2}, {"Dee", 3}};
    who.resize(n);
    ScriptStartHotseat(main(), 0, who);
    board().SetHelpPage(-1);
    game.MoveMouse(400, 300);  // away from the scrolling edges
  }
  void EndTurn() {
    const ButtonSprite& end = *sprites().EndTurnButton;
    ASSERT_TRUE(end.Visible());
    game.Click(static_cast<int>(end.x + board().ScrollOffset()) + 5, static_cast<int>(end.y) + 5);
  }
  bool SoftClickHeard() {
    bool heard = false;
    for (const std::string& c : main().platform().audio.TakeStartedCues())
      heard |= c == std::to_string(cue::SoftClick);
    return heard;
  }
  HeadlessGame game;
};

TEST_F(TurnStart, TheNextHumanOfAHotSeatIsToldItsTurnHasCome) {
  main().settings().Sound = true;
  Seats(3);
  EXPECT_EQ(board().BannerText(), "Your turn, Ann");
  EXPECT_TRUE(board().BannerShown());
  main().FrameTick(BoardPage::kBannerMs / 10);
  EXPECT_FALSE(board().BannerShown()) << "1.5 s and the banner is gone";
  SoftClickHeard();
  EndTurn();
  EXPECT_EQ(match().CurrentSeat, 1);
  EXPECT_TRUE(board().BannerShown());
  EXPECT_EQ(board().BannerText(), "Your turn, Bob");
  EXPECT_TRUE(SoftClickHeard());
  main().FrameTick(BoardPage::kBannerMs / 10 - 1);
  EXPECT_TRUE(board().BannerShown()) << "not before its time";
  main().FrameTick(1);
  EXPECT_FALSE(board().BannerShown());

  // A turn ended at once takes its banner with it.
  EndTurn();
  ASSERT_EQ(board().BannerText(), "Your turn, Cid");
  const Match& m = match();
  ASSERT_FALSE(MatchTestAccess(match()).State().Player[0].Computer);
  MatchTestAccess(match()).State().Player[0].Computer = true;  // the next seat is no human
  EndTurn();
  // Whoever plays now, no banner is left over from Cid's turn.
  EXPECT_TRUE(!board().BannerShown() ||
              board().BannerText() == "Your turn, " + m.Player[m.CurrentSeat].PlayerName)
      << board().BannerText() << " in seat " << m.CurrentSeat << "'s turn";
}

TEST_F(TurnStart, ASinglePlayerNeedsNoBanner) {
  ScriptStartSingle(main(), "Ann", 0);
  EXPECT_FALSE(board().BannerShown());
  EndTurn();
  // The play-again timer as the loop runs it: switched off when it fires.
  auto playAgainRuns = [&] {
    Loop& loop = main().platform().loop;
    const bool on = loop.Enabled(kTimerPlayAgain);
    loop.SetEnabled(kTimerPlayAgain, false);
    return on;
  };
  while (playAgainRuns()) match().TimerPlayAgainFired(true);
  match().TimerCompEndTurnFired();
  ASSERT_EQ(match().CurrentSeat, 0);
  EXPECT_FALSE(board().BannerShown());
}

// Every turn of three and four seats, in both scrolling modes, starts with the current castle in
// view.
TEST_F(TurnStart, TheViewGoesToTheCurrentCastle) {
  struct Case {
    int seats;
    bool endless;
  };
  for (const Case c : {Case{3, false}, Case{3, true}, Case{4, false}, Case{4, true}}) {
    SCOPED_TRACE(std::to_string(c.seats) + (c.endless ? " seats, endless" : " seats, bounded"));
    main().settings().ISS = c.endless;
    Seats(c.seats);
    for (int turn = 0; turn < 2 * c.seats; ++turn) {
      main().FrameTick(1);
      const int seat = match().CurrentSeat;
      const int x = static_cast<int>(sprites().Castle[seat]->x + board().ScrollOffset());
      EXPECT_GE(x, 0) << "seat " << seat;
      EXPECT_LE(x + sprites().CastleWidth(), 800) << "seat " << seat;
      if (!c.endless) {
        EXPECT_LE(board().ScrollOffset(), 0);
        EXPECT_GE(board().ScrollOffset(), (c.seats - 2) * -500);
      }
      EndTurn();
    }
  }
}

// A castle sunk behind the hand still offers a band above the cards, and a click there aims
// the waiting card at it.
TEST_F(TurnStart, ALowCastleIsStillATarget) {
  Seats(3);
  main().FrameTick(BoardPage::kBannerMs / 10);
  for (const char* field : {"castle", "wall"}) ASSERT_FALSE(ScriptSet(main(), 1, field, 1));
  ASSERT_FALSE(ScriptDeal(main(), 0, 0, 44));  // Fireball waits for its target in a War
  main().FrameTick(1);
  game.Click(5, static_cast<int>(sprites().Hand[0][0]->y) + 5);
  ASSERT_TRUE(match().AwaitingTarget);
  const SDL_Rect area = board().TargetArea(1);
  const int handTop = 600 - sprites().CardHeight();
  EXPECT_GE(area.w, BoardPage::kTargetMinW);
  EXPECT_GE(area.h, BoardPage::kTargetMinH);
  EXPECT_EQ(area.y + area.h, handTop) << "the area ends where the hand begins";
  EXPECT_GT(sprites().Castle[1]->y, handTop - BoardPage::kTargetMinH) << "the castle is low";
  // Near the band's left end, where nothing of the sunken castle, wall or roof shows.
  game.Click(area.x + 3, handTop - 2);
  EXPECT_FALSE(match().AwaitingTarget);
  EXPECT_EQ(match().TargetSeat, 1);
}

TEST_F(TurnStart, AFallenSeatLeavesTheRightPanel) {
  Seats(3);
  const SDL_Rect area = board().TargetArea(2);
  game.MoveMouse(area.x + area.w / 2, area.y + area.h / 2);
  ASSERT_TRUE(sprites().RightPanel->Visible());
  ASSERT_EQ(sprites().RightPortrait->ShownSeat, 2);
  MatchTestAccess(match()).EliminateSeat(2);
  board().SeatFell(2);
  EXPECT_FALSE(sprites().RightPanel->Visible());
  EXPECT_FALSE(sprites().RightPortrait->Visible());
  game.MoveMouse(area.x + area.w / 2 + 1, area.y + area.h / 2);
  EXPECT_FALSE(sprites().RightPanel->Visible()) << "hovering a fallen seat shows nothing";
}

}  // namespace
}  // namespace vlm
