#include "profiles/player_roster.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/profiles/test_folder.h"

namespace vlm {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::TempFolder;

class RosterTest : public ::testing::Test {
 protected:
  // Adds the profiles in order, asserting each write.
  void AddAll(std::initializer_list<std::pair<const char*, int>> profiles) {
    for (const auto& [name, image] : profiles) ASSERT_TRUE(roster.Add(name, image));
  }
  TempFolder dir;
  PlayerRoster roster{dir.path()};
};

TEST_F(RosterTest, MissingFileIsAnEmptyRoster) {
  EXPECT_EQ(roster.Count(), 0);
  EXPECT_THAT(roster.Names(), IsEmpty());
  EXPECT_EQ(roster.PortraitOf("Player"), std::nullopt);
}

TEST_F(RosterTest, FirstProfileCreatesTheFile) {
  AddAll({{"Player", 0}});
  EXPECT_EQ(dir.Read("players.ini"),
            "[General]\nPlayerCount=1\n[Player_1]\nName=Player\nImage=0\n");
}

TEST_F(RosterTest, LookupsTakeTheLowestNumberedExactName) {
  AddAll({{"Player", 3}, {"player", 4}, {"Player", 5}});
  EXPECT_THAT(roster.Names(), ElementsAre("Player", "player", "Player"));
  EXPECT_EQ(roster.PortraitOf("Player"), 3);
  EXPECT_EQ(roster.PortraitOf("player"), 4);
  EXPECT_EQ(roster.PortraitOf("PLAYER"), std::nullopt);
}

TEST_F(RosterTest, RemoveMovesTheLastProfileIntoTheGap) {
  const struct {
    const char* removed;
    std::vector<std::string> left;
    std::vector<int> images;
  } cases[] = {
      {"B", {"A", "D", "C"}, {0, 3, 2}},  // profile 2 of 4
      {"D", {"A", "B", "C"}, {0, 1, 2}},  // the last one
      {"A", {"D", "B", "C"}, {3, 1, 2}},
  };
  for (const auto& c : cases) {
    TempFolder fresh;
    PlayerRoster r(fresh.path());
    for (auto [name, image] : {std::pair{"A", 0}, {"B", 1}, {"C", 2}, {"D", 3}}) {
      ASSERT_TRUE(r.Add(name, image));
    }
    ASSERT_TRUE(r.Remove(c.removed));
    EXPECT_EQ(r.Names(), c.left) << "removing " << c.removed;
    for (std::size_t i = 0; i < c.left.size(); ++i) EXPECT_EQ(r.PortraitOf(c.left[i]), c.images[i]);
    // The old last section stays behind above the count.
    EXPECT_EQ(IniFile(r.Path()).ReadString("Player_4", "Name", ""), "D");
  }
}

TEST_F(RosterTest, RemoveOfASharedNameChangesOnlyTheFirst) {
  AddAll({{"Sam", 1}, {"Kim", 2}, {"Sam", 3}});
  ASSERT_TRUE(roster.Remove("Sam"));
  EXPECT_THAT(roster.Names(), ElementsAre("Sam", "Kim"));
  EXPECT_EQ(roster.PortraitOf("Sam"), 3);
}

TEST_F(RosterTest, RemovingTheOnlyProfileLeavesCountZero) {
  AddAll({{"Solo", 2}});
  ASSERT_TRUE(roster.Remove("Solo"));
  EXPECT_EQ(roster.Count(), 0);
  EXPECT_THAT(roster.Names(), IsEmpty());
  AddAll({{"Next", 4}});  // the stale section is overwritten when its number is used again
  EXPECT_THAT(roster.Names(), ElementsAre("Next"));
  EXPECT_EQ(roster.PortraitOf("Next"), 4);
}

TEST_F(RosterTest, RemoveOfAnUnknownNameLosesNothing) {
  AddAll({{"A", 0}, {"B", 1}});
  ASSERT_TRUE(roster.Remove("Z"));
  EXPECT_THAT(roster.Names(), ElementsAre("A", "B"));
}

TEST_F(RosterTest, CountFarBeyondTheSectionsReadsOnlyWhatIsThere) {
  dir.Write("players.ini",
            "[General]\nPlayerCount=2147483647\n[player_1]\nName=A\n[Player_3]\nName=C\n");
  EXPECT_THAT(roster.Names(), ElementsAre("A", "", "C"));
  EXPECT_EQ(roster.PortraitOf("Z"), std::nullopt);
  ASSERT_TRUE(roster.Remove("C"));
  EXPECT_EQ(roster.Count(), 2147483646);
}

TEST_F(RosterTest, FailedWriteIsReportedAndKeepsTheFile) {
  AddAll({{"A", 0}});
  const std::string before = dir.Read("players.ini");
  std::filesystem::create_directory(dir.path() / "players.ini.tmp");
  EXPECT_FALSE(roster.Add("B", 1));
  EXPECT_FALSE(roster.Remove("A"));
  EXPECT_EQ(dir.Read("players.ini"), before);
}

}  // namespace
}  // namespace vlm
