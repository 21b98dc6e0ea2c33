// The set-up dialogs driven through the real game with clicks and keys at their layout places.
#include <gmock/gmock.h>

#include "tests/profiles/flows/flow_runner.h"

namespace vlm::flows {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Title screen and game-type screen buttons (top-left corners).
const std::string kSingle = ClickAt(321 + 79, 233 + 20);
const std::string kMulty = ClickAt(321 + 79, 282 + 20);
const std::string kOptions = ClickAt(321 + 79, 329 + 20);
const std::string kHotSeat = ClickAt(300 + 40, 80 + 20);
const std::string kCycle3 = ClickAt(159 + 40, 190 + 20);
const std::string kWar3 = ClickAt(459 + 40, 190 + 20);
const std::string kTeam4 = ClickAt(303 + 40, 342 + 20);
const std::string kTeamPageNext = ClickAt(723 + 20, 560 + 10);

// The creation dialog at (280, 180).
const std::string kCreate = ClickIn(280, 180, {144, 192, 75, 25});
const std::string kCreateCancel = ClickIn(280, 180, {16, 192, 75, 25});
const std::string kPortraitRight = ClickIn(280, 180, {64 + 60, 160, 53, 17});

// The player list at (280, 180).
std::string PlayerRow(int row) {
  return ClickAt(280 + 16 + 20, 180 + 48 + 1 + row * 13 + 6);
}
const std::string kListNew = ClickIn(280, 180, {144, 48, 75, 25});
const std::string kListDelete = ClickIn(280, 180, {144, 88, 75, 25});
const std::string kListBack = ClickIn(280, 180, {16, 192, 75, 25});
const std::string kListNext = ClickIn(280, 180, {144, 192, 75, 25});

// The hot-seat selection at (231, 174).
std::string SourceRow(int row) {
  return ClickAt(231 + 8 + 30, 174 + 32 + 1 + row * 13 + 6);
}
const std::string kInclude = ClickIn(231, 174, {160, 32, 24, 24});
const std::string kExclude = ClickIn(231, 174, {160, 96, 24, 24});
const std::string kSelectNext = ClickIn(231, 174, {260, 219, 75, 25});
const std::string kSelectBack = ClickIn(231, 174, {16, 219, 75, 25});

// The options dialog at (280, 180).
const std::string kOptionsOk = ClickIn(280, 180, {80, 212, 75, 25});
std::string OptionBox(int top) {
  return ClickAt(280 + 16 + 30, 180 + top + 9);
}

const std::string kDump = "dump -\n";

TEST(ProfileFlows, FirstRunCreatesAProfileAndPlaysADuel) {
  GameFolder game;
  const std::string toBoard = "wait 200\n" + kSingle + "wait 200\n" + kDump + "key Ctrl+a\n" +
                              "type Alice\n" + kPortraitRight + kCreate + "wait 200\n" + kDump +
                              kListNext + "wait 300\n" + kDump;
  // Every hand card is affordable, then the first one is played.
  const auto states = game.Run(toBoard +
                               "set 0 mana 50\nset 0 stone 50\nset 0 gold 50\n"
                               // A Moat dealt last: what the seat can pay for is worked out anew.
                               "deal 0 0 17\nclick 48 534\n"
                               "wait 300\n" +
                               kDump);
  ASSERT_EQ(states.size(), 4u);
  EXPECT_EQ(states[0]["dialog"], "TFCharCreate");  // no roster yet: creation comes first
  EXPECT_EQ(states[1]["dialog"], "TfPlayerList");
  EXPECT_EQ(game.Read("players.ini"), RosterText({"Alice"}));
  const json& board = states[2];
  EXPECT_TRUE(board["dialog"].is_null());
  EXPECT_EQ(board["screen"], 10);
  EXPECT_THAT(SeatNames(board), ElementsAre("Alice", "Computer"));
  EXPECT_EQ(board["seats"][0]["portrait"], 1);
  EXPECT_NE(board["seats"][1]["portrait"], 1);
  EXPECT_TRUE(board["seats"][1]["computer"].get<bool>());
  EXPECT_FALSE(board["seats"][0]["computer"].get<bool>());
  ASSERT_FALSE(states[3]["chat"].empty());
  EXPECT_THAT(states[3]["chat"][0].get<std::string>(), HasSubstr("Alice plays \""));
  EXPECT_THAT(game.Read("VLM.ini"), HasSubstr("ShowHelp=0"));  // written at shutdown
}

TEST(ProfileFlows, ComputerPortraitDiffersFromTheHumans) {
  GameFolder game;
  game.Write("players.ini", RosterText({"Ann"}, 3));
  for (int seed = 1; seed <= 6; ++seed) {
    const auto states = game.Run("wait 200\n" + kSingle + kListNext + "wait 200\n" + kDump, seed);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]["seats"][0]["portrait"], 3);
    EXPECT_NE(states[0]["seats"][1]["portrait"], 3) << "seed " << seed;
  }
}

TEST(ProfileFlows, DeletingAProfileMovesTheLastIntoItsPlace) {
  GameFolder game;
  game.Write("players.ini", RosterText({"A", "B", "C", "D"}));
  // Delete B; the list keeps its order (A C D, last selected); Back; reopen and pick row 1.
  const auto states =
      game.Run("wait 200\n" + kSingle + PlayerRow(1) + kListDelete + kDump + kListBack +
               "wait 100\n" + kDump + kSingle + PlayerRow(1) + kListNext + "wait 200\n" + kDump);
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[0]["dialog"], "TfPlayerList");
  EXPECT_TRUE(states[1]["dialog"].is_null());
  EXPECT_EQ(states[1]["screen"], 4);
  EXPECT_THAT(game.Read("players.ini"),
              HasSubstr("PlayerCount=3\n[Player_1]\nName=A\nImage=1\n[Player_2]\nName=D\nImage=4"));
  EXPECT_EQ(states[2]["seats"][0]["name"], "D");  // the roster's new order
  EXPECT_EQ(states[2]["seats"][0]["portrait"], 4);
}

TEST(ProfileFlows, EmptyListAsksForAPlayerOnceAndNewPlayerComesBack) {
  GameFolder game;
  game.Write("players.ini", RosterText({"Solo"}));
  const auto states = game.Run("wait 200\n" + kSingle + kListDelete + kListNext + kListNext +
                               kDump + kListNew + "wait 100\n" + kDump + "key End\ntype 2\n" +
                               kCreate + "wait 100\n" + kListNext + "wait 200\n" + kDump);
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[0]["dialog"], "TfPlayerList");
  EXPECT_THAT(states[0]["chat"], ElementsAre("Please select a player"));
  EXPECT_EQ(states[1]["dialog"], "TFCharCreate");
  EXPECT_EQ(states[2]["screen"], 10);
  EXPECT_EQ(states[2]["seats"][0]["name"], "Player2");
  EXPECT_EQ(game.Read("players.ini").find("PlayerCount=1\n") != std::string::npos, true);
}

TEST(ProfileFlows, HotSeatDuelSeatsInTheOrderChosen) {
  GameFolder game;
  game.Write("players.ini", RosterText({"Cleo", "Ann", "Bob"}));
  // Left list: Ann, Bob, Cleo. Seat Bob, then Ann.
  const auto states =
      game.Run("wait 200\n" + kMulty + kHotSeat + "wait 100\n" + kDump + SourceRow(1) + kInclude +
               SourceRow(0) + kInclude + kSelectNext + "wait 200\n" + kDump);
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["dialog"], "TfSelectPlayers");
  EXPECT_EQ(states[1]["screen"], 10);
  EXPECT_EQ(states[1]["battle"], 0);
  EXPECT_THAT(SeatNames(states[1]), ElementsAre("Bob", "Ann"));
  EXPECT_EQ(states[1]["seats"][0]["portrait"], 3);
  EXPECT_EQ(states[1]["seats"][1]["portrait"], 2);
}

TEST(ProfileFlows, HotSeatThreePlayersCycleAndWar) {
  const struct {
    std::string battleButton;
    int battle;
  } cases[] = {{kCycle3, 1}, {kWar3, 0}};
  for (const auto& c : cases) {
    GameFolder game;
    game.Write("players.ini", RosterText({"Cleo", "Ann", "Bob", "Dan"}));
    // Ann and Bob selected together (click, Shift+Down) arrive reversed; then Cleo.
    const auto states =
        game.Run("wait 200\n" + kMulty + kHotSeat + SourceRow(0) + "key Shift+Down\n" + kInclude +
                 SourceRow(0) + kInclude + kSelectNext + "wait 100\n" + kDump + c.battleButton +
                 "wait 200\n" + kDump);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["screen"], 11);
    EXPECT_TRUE(states[0]["dialog"].is_null());
    EXPECT_EQ(states[1]["screen"], 10);
    EXPECT_EQ(states[1]["battle"], c.battle);
    EXPECT_THAT(SeatNames(states[1]), ElementsAre("Bob", "Ann", "Cleo"));
  }
}

TEST(ProfileFlows, HotSeatFourPlayersTeamBattle) {
  GameFolder game;
  game.Write("players.ini", RosterText({"Cleo", "Ann", "Bob", "Dan", "Eve"}));
  // All five at once: too many to start; move the first seated (Eve) back, then start.
  const auto states = game.Run(
      "wait 200\n" + kMulty + kHotSeat + SourceRow(0) + "key Shift+End\n" + kInclude + kSelectNext +
      kDump + ClickAt(231 + 192 + 30, 174 + 32 + 1 + 6) + kExclude + "wait 600\n" + kSelectNext +
      "wait 100\n" + kDump + kTeam4 + "wait 100\n" + kDump + kTeamPageNext + "wait 200\n" + kDump);
  ASSERT_EQ(states.size(), 4u);
  EXPECT_EQ(states[0]["dialog"], "TfSelectPlayers");  // five seated: no start
  EXPECT_EQ(states[1]["screen"], 12);
  EXPECT_EQ(states[2]["screen"], 13);
  const json& board = states[3];
  EXPECT_EQ(board["screen"], 10);
  EXPECT_EQ(board["battle"], 2);
  EXPECT_EQ(board["seat_count"], 4);
  auto names = SeatNames(board);
  std::sort(names.begin(), names.end());
  EXPECT_THAT(names, ElementsAre("Ann", "Bob", "Cleo", "Dan"));
}

TEST(ProfileFlows, HotSeatBackReturnsToTheGameTypeScreen) {
  GameFolder game;
  const auto states =
      game.Run("wait 200\n" + kMulty + kHotSeat + kSelectBack + "wait 100\n" + kDump);
  ASSERT_EQ(states.size(), 1u);
  EXPECT_TRUE(states[0]["dialog"].is_null());
  EXPECT_EQ(states[0]["screen"], 6);
  EXPECT_FALSE(states[0]["sprites"].empty());  // its buttons are shown again
}

TEST(ProfileFlows, EveryOptionIsWrittenAtItsClick) {
  const struct {
    int top;
    const char* key;
    const char* setting;
  } cases[] = {{24, "FullScreen=1", "fullscreen"},
               {64, "Sound=0", "sound"},
               {104, "ShowTips=0", "show_tips"},
               {144, "ISS=0", "iss"}};
  for (const auto& c : cases) {
    GameFolder game;
    game.Write("VLM.ini", "[General]\nShowHelp=1\n");
    // Ending the run right after the click (the window closes) shows what the click wrote.
    const auto states = game.Run("wait 200\n" + kOptions + OptionBox(c.top) + kDump);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]["dialog"], "TdOptions");
    EXPECT_THAT(game.Read("VLM.ini"), HasSubstr(c.key));
    const bool expected = std::string(c.key).back() == '1';
    EXPECT_EQ(states[0]["settings"][c.setting].get<bool>(), expected) << c.key;
  }
}

TEST(ProfileFlows, OptionsOkClosesAndSoundOffSilencesTheBoxes) {
  GameFolder game;
  game.Write("VLM.ini", "[General]\nSound=0\n");
  const auto states = game.Run("wait 200\n" + kOptions + OptionBox(104) + kDump + OptionBox(64) +
                               OptionBox(144) + kDump + kOptionsOk + kDump);
  ASSERT_EQ(states.size(), 3u);
  EXPECT_THAT(states[0]["cues"], ElementsAre());        // sound off: no click
  EXPECT_THAT(states[1]["cues"], ElementsAre("KLIK"));  // on again: the next box clicks
  EXPECT_TRUE(states[2]["dialog"].is_null());
  EXPECT_THAT(game.Read("VLM.ini"), HasSubstr("Sound=1"));
}

TEST(ProfileFlows, UnwritableSettingsShowTheMessageAndKeepTheOldFile) {
  GameFolder game;
  const std::string before = "[General]\nShowTips=1\nEngineX=0\n";
  game.Write("VLM.ini", before);
  // Made read-only: refused, even to root.
  std::filesystem::permissions(game.path() / "VLM.ini", std::filesystem::perms::owner_read);
  const auto states = game.Run("wait 200\n" + kOptions + OptionBox(104) + "wait 100\n" + kDump);
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states[0]["dialog"], "message");
  EXPECT_EQ(states[0]["message"],
            "Unable to write to " + (game.path() / "VLM.ini").string() + ": Permission denied");
  EXPECT_FALSE(states[0]["settings"]["show_tips"].get<bool>());  // in force for this run
  EXPECT_EQ(game.Read("VLM.ini"), before);
}

TEST(ProfileFlows, UnwritableRosterShowsTheMessageAndKeepsTheOldFile) {
  GameFolder game;
  const std::string before = RosterText({"Ann", "Bob"});
  game.Write("players.ini", before);
  std::filesystem::permissions(game.path() / "players.ini", std::filesystem::perms::owner_read);
  const auto states = game.Run("wait 200\n" + kSingle + kListDelete + "wait 100\n" + kDump);
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states[0]["dialog"], "message");
  EXPECT_EQ(states[0]["message"],
            "Unable to write to " + (game.path() / "players.ini").string() + ": Permission denied");
  EXPECT_EQ(game.Read("players.ini"), before);
}

TEST(ProfileFlows, AnUnreadableRosterIsReportedInsteadOfShownEmpty) {
  GameFolder game;
  std::filesystem::create_directory(game.path() / "players.ini");  // a folder cannot be read
  const auto states = game.Run("wait 200\n" + kSingle + "wait 100\n" + kDump);
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states[0]["dialog"], "message");
  EXPECT_EQ(states[0]["message"],
            "Unable to read " + (game.path() / "players.ini").string() + ": it is a folder");
  EXPECT_TRUE(std::filesystem::is_directory(game.path() / "players.ini"));
}

}  // namespace
}  // namespace vlm::flows
