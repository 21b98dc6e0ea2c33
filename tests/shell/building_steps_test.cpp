// The drawn walls and castles following the rules' heights with their cues, the fallen castles'
// shake, and the deck's independence from both the shake and the dialogs' rolls.
#include <gtest/gtest.h>

#include <vector>

#include "platform/cues.h"

#include "gamehooks/game_hooks.h"
#include "rules/match.h"
#include "rules/match_test_access.h"
#include "shell/building_steps.h"
#include "shell/main_window.h"
#include "shell/sprites/game_sprites.h"
#include "testkit/headless_game.h"

namespace vlm {
namespace {

using testing::HeadlessGame;

class BuildingSteps : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(main().StartUp()); }
  void StartWar(int seats) {
    const std::vector<std::pair<std::string, int>> all{{"A", 0}, {"B", 1}, {"C", 2}};
    ScriptStartHotseat(main(), 0, {all.begin(), all.begin() + seats});
  }
  // One tick; the shake always moves by +1 pixel.
  void Tick(bool boardShown) {
    StepBuildings(
        m(), sp(), boardShown, [&](int cue) { cues.push_back(cue); },
        [&](int below) {
          ++shakes;
          return below / 2 + 1;
        });
  }
  MainWindow& main() { return game.main(); }
  Match& m() { return main().match(); }
  GameSprites& sp() { return main().sprites(); }
  HeadlessGame game;
  std::vector<int> cues;
  int shakes = 0;
};

TEST_F(BuildingSteps, DrawnHeightsFollowTheValuesOneUnitATickWithTheirCues) {
  StartWar(2);
  MatchTestAccess(m()).State().Wall[0].Height = 12;
  MatchTestAccess(m()).State().Castle[1].Height = 18;
  Tick(true);
  EXPECT_EQ(sp().Wall[0]->ShownHeight, 11);
  EXPECT_EQ(sp().Castle[1]->ShownHeight, 19);
  EXPECT_EQ(sp().Castle[1]->y, 495 - 10 * 19);
  EXPECT_EQ(sp().Player[1]->y, sp().Castle[1]->y + 13);  // the portrait rides on the castle
  EXPECT_EQ(cues, (std::vector<int>{cue::WallStep, cue::CastleStep}));
  cues.clear();
  Tick(false);  // the board is not shown: silent
  EXPECT_EQ(sp().Wall[0]->ShownHeight, 12);
  EXPECT_TRUE(cues.empty());
  Tick(true);
  EXPECT_TRUE(cues.empty());
}

TEST_F(BuildingSteps, AFallenCastleSinksSilentlyIn28TicksAndShakesWhileItShows) {
  StartWar(3);
  MatchTestAccess(m()).EliminateSeat(1);
  const double x = sp().Castle[1]->x;
  int ticks = 0;
  while (sp().Castle[1]->ShownHeight != m().Castle[1].Height && ticks < 100) {
    Tick(true);
    ++ticks;
  }
  EXPECT_EQ(ticks, 28);
  EXPECT_TRUE(cues.empty());
  // Shaking while the castle's top is above y = 500, that is down to a drawn height of 0.
  EXPECT_EQ(shakes, 20);
  EXPECT_EQ(sp().Castle[1]->x, x + 20);
  EXPECT_EQ(sp().CastleTop[1]->x - sp().Castle[1]->x, 14);
}

TEST_F(BuildingSteps, AMatchThatIsOverMovesSilently) {
  StartWar(2);
  MatchTestAccess(m()).State().Wall[0].Height = 5;
  MatchTestAccess(m()).State().MatchOver = true;
  Tick(true);
  EXPECT_EQ(sp().Wall[0]->ShownHeight, 9);
  EXPECT_TRUE(cues.empty());
}

// The deck has a generator of its own: fallen castles shaking on the build timer and the
// dialogs' portrait rolls before a turn start leave the drawn card what it would have been.
TEST(DeckGenerator, ShakesAndDialogRollsDoNotChangeTheNextCardDealt) {
  auto nextDrawn = [](bool busy) {
    HeadlessGame game(11);
    MainWindow& main = game.main();
    EXPECT_FALSE(main.StartUp());
    ScriptStartHotseat(main, 0, {{"A", 0}, {"B", 1}, {"C", 2}});
    Match& m = main.match();
    MatchTestAccess(m).State().Hand[1][4].SlotEmpty =
        MatchTestAccess(m).State().Hand[1][5].SlotEmpty = true;  // B draws into slot 4
    MatchTestAccess(m).State().Player[1].CardsHeld = 4;
    MatchTestAccess(m).EliminateSeat(2);
    if (busy) {
      // The build timer's ticks, with the window's shake generator.
      for (int tick = 0; tick < 25; ++tick) {
        StepBuildings(
            m, main.sprites(), true, [](int) {}, [&](int below) { return main.ShakeBelow(below); });
      }
      for (int roll = 0; roll < 5; ++roll) main.RandomBelow(20);
    }
    EXPECT_TRUE(m.Apply({ActionKind::EndTurn, 0, 0}).Applied);
    return m.Hand[1][4].CardId;
  };
  EXPECT_EQ(nextDrawn(true), nextDrawn(false));
}

}  // namespace
}  // namespace vlm
