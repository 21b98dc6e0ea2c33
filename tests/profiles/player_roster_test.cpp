#include "profiles/player_roster.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include "testkit/temp_folder.h"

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
  const std::vector<PlayerRoster::Profile> profiles = roster.Profiles();
  ASSERT_EQ(profiles.size(), 3u);
  EXPECT_EQ(profiles[1].name, "player");
  EXPECT_EQ(profiles[2].portrait, 5);  // its own portrait, not the first "Player"'s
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
    // The old last section goes with it: nothing of the removed profile is left in the file, and
    // a file whose count is later lost (read as the sections present) shows no ghost of it.
    const std::string text = fresh.Read("players.ini");
    EXPECT_EQ(text.find("[Player_4]"), std::string::npos) << text;
    if (std::string(c.removed) != "D") {
      EXPECT_EQ(text.find(std::string("Name=") + c.removed), std::string::npos);
    }
    std::string countless = text;
    countless.erase(countless.find("PlayerCount=3\n"), std::string("PlayerCount=3\n").size());
    fresh.Write("players.ini", countless);
    EXPECT_EQ(r.Names(), c.left) << "removing " << c.removed << ", the count lost";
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
  EXPECT_EQ(dir.Read("players.ini"), "[General]\nPlayerCount=0\n");
  AddAll({{"Next", 4}});
  EXPECT_THAT(roster.Names(), ElementsAre("Next"));
  EXPECT_EQ(roster.PortraitOf("Next"), 4);
}

TEST_F(RosterTest, RemoveOfAnUnknownNameLosesNothing) {
  AddAll({{"A", 0}, {"B", 1}});
  ASSERT_TRUE(roster.Remove("Z"));
  EXPECT_THAT(roster.Names(), ElementsAre("A", "B"));
}

// Hand-edited or damaged files: the profiles are the sections present, and adding a profile
// never overwrites one of them.
struct DamagedCase {
  const char* name;
  const char* text;
  std::vector<std::string> listed;
  const char* addedSection;  // where "New" lands
};

class DamagedRoster : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedRoster, ListsTheSectionsPresentAndAddsRightAfterThem) {
  const DamagedCase& c = GetParam();
  TempFolder dir;
  dir.Write("players.ini", c.text);
  const PlayerRoster roster(dir.path());
  EXPECT_EQ(roster.Names(), c.listed);
  ASSERT_TRUE(roster.Add("New", 7));
  std::vector<std::string> after = c.listed;
  after.push_back("New");
  EXPECT_EQ(roster.Names(), after);
  EXPECT_EQ("Player_" + std::to_string(roster.Count()), c.addedSection);
  const IniFile file(roster.Path());
  EXPECT_EQ(file.ReadString(c.addedSection, "Name", ""), "New");
  EXPECT_EQ(file.ReadInteger("General", "PlayerCount", -1), roster.Count());
  EXPECT_EQ(roster.PortraitOf("A"), 1);  // the first profile was not overwritten
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedRoster,
    ::testing::Values(
        DamagedCase{"HugeCount",
                    "[General]\nPlayerCount=2147483646\n[Player_1]\nName=A\nImage=1\n",
                    {"A"},
                    "Player_2"},
        DamagedCase{"CountThatWouldOverflow",
                    "[General]\nPlayerCount=2147483647\n[Player_1]\nName=A\nImage=1\n"
                    "[Player_2]\nName=B\n",
                    {"A", "B"},
                    "Player_3"},
        DamagedCase{"CountAboveASectionGap",
                    "[General]\nPlayerCount=3\n[player_1]\nName=A\nImage=1\n[Player_3]\nName=C\n",
                    {"A"},
                    "Player_2"},
        DamagedCase{"NoGeneralSection",
                    "[Player_1]\nName=A\nImage=1\n[Player_2]\nName=B\n",
                    {"A", "B"},
                    "Player_3"},
        DamagedCase{"ByteOrderMarkBeforeTheCount",
                    "\xEF\xBB\xBF[General]\r\nPlayerCount=2\r\n[Player_1]\r\nName=A\r\nImage=1\r\n"
                    "[Player_2]\r\nName=B\r\n",
                    {"A", "B"},
                    "Player_3"},
        DamagedCase{"NegativeCount",
                    "[General]\nPlayerCount=-5\n[Player_1]\nName=A\nImage=1\n",
                    {"A"},
                    "Player_2"},
        DamagedCase{"CountThatIsNoNumber",
                    "[General]\nPlayerCount=many\n[Player_1]\nName=A\nImage=1\n",
                    {"A"},
                    "Player_2"},
        DamagedCase{"ANamelessProfileIsNotListed",
                    "[General]\nPlayerCount=2\n[Player_1]\nName=A\nImage=1\n[Player_2]\nImage=3\n",
                    {"A"},
                    "Player_3"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(RosterTest, AByteOrderMarkIsKeptWhenTheFileIsWritten) {
  dir.Write("players.ini", "\xEF\xBB\xBF[General]\r\nPlayerCount=0\r\n");
  AddAll({{"A", 1}});
  EXPECT_EQ(dir.Read("players.ini"),
            "\xEF\xBB\xBF[General]\r\nPlayerCount=1\r\n[Player_1]\r\nName=A\r\nImage=1\r\n");
}

TEST_F(RosterTest, EveryChangeIsOneWholeFileReplace) {
  // A file made read-only is refused as a whole: nothing of an Add or a Remove reaches it, so
  // no count can be left out of step with the sections.
  AddAll({{"A", 0}, {"B", 1}, {"C", 2}});
  const std::string before = dir.Read("players.ini");
  std::filesystem::permissions(dir.path() / "players.ini", std::filesystem::perms::owner_read);
  const IniWrite added = roster.Add("D", 1);
  EXPECT_FALSE(added);
  EXPECT_EQ(added.error, EACCES);
  EXPECT_FALSE(roster.Remove("A"));
  EXPECT_EQ(dir.Read("players.ini"), before);
  std::filesystem::permissions(dir.path() / "players.ini", std::filesystem::perms::owner_all);
  ASSERT_TRUE(roster.Remove("A"));
  EXPECT_EQ(dir.Read("players.ini"),
            "[General]\nPlayerCount=2\n[Player_1]\nName=C\nImage=2\n[Player_2]\nName=B\n"
            "Image=1\n");
}

TEST_F(RosterTest, AFileThatCannotBeReadIsReportedAndNeverWrittenOver) {
  std::filesystem::create_directory(dir.path() / "players.ini");
  EXPECT_EQ(roster.ReadError(), EISDIR);
  EXPECT_THAT(roster.Names(), IsEmpty());
  EXPECT_EQ(roster.Add("A", 0).error, EISDIR);
  EXPECT_EQ(roster.Remove("A").error, EISDIR);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "players.ini"));
  EXPECT_EQ(UnableToReadText(roster.Path(), EISDIR),
            "Unable to read " + roster.Path().string() + ": it is a folder");
}

}  // namespace
}  // namespace vlm

namespace vlm {
namespace {

// The list's one-pass read gives what the ini reader gives key by key, for files written by
// hand or damaged: letter case, spaces, quotes, comments, repeated sections and keys, a count
// that lies, numbers that are not, CR LF, a byte-order mark.
TEST(RosterFastRead, ReadsAsTheIniReaderDoes) {
  const char* files[] = {
      "[General]\nPlayerCount=2\n[Player_1]\nName=Ann\nImage=3\n[Player_2]\nName=Bob\nImage=x\n",
      "[general]\nplayercount = 3 \n[ PLAYER_1 ]\n name = \" Ann \" \n;Name=no\nIMAGE=0x10\n"
      "[Player_2]\n[Player_3]\nName=Cid\n",
      "\xEF\xBB\xBF[General]\r\nPlayerCount=9\r\n[Player_1]\r\nName=A\r\nImage=1\r\n"
      "[Player_2]\r\nName=B\r\n[Player_4]\r\nName=D\r\n",
      "[Player_1]\nName=First\nName=Second\n[Player_1]\nName=Third\nImage=5\n[Player_2]\nName=\n"
      "[Player_3]\nName=C\n",
      "[General]\nPlayerCount=\"2\"\n[Player_1]\nName=A\n[Player_2]\nName=B\n[Player_02]\nName=Z\n",
      "[General]\nPlayerCount=-1\n[Player_1]\nImage=2\nName=A\n[General]\nPlayerCount=0\n",
      "[General\nPlayerCount=1\n[Player_1]\nName=A=B\nImage= 7 \n[Other]\nName=Q\n",
      "[General]\nPlayerCount=1\n[Player_1]\nName=x\n[Player_99999999999]\nName=far\n",
      "[Player_3]\nName=C\n[Player_2]\nName=B\n[Player_1]\nName=A\nImage=4\n",
      // A section numbered far beyond those seen so far, then enough below it to reach it.
      "[Player_70]\nName=Far\nImage=7\n[Player_70]\nName=Again\n[Player_1]\nName=A\n"
      "[Player_2]\n[Player_3]\n[Player_4]\n[Player_5]\n[Player_6]\n[Player_7]\n[Player_8]\n"
      "[Player_9]\n[Player_10]\n[Player_11]\n[Player_12]\n[Player_13]\n[Player_14]\n"
      "[Player_15]\n[Player_16]\n[Player_17]\n[Player_18]\n[Player_19]\n[Player_20]\n"
      "[Player_21]\n[Player_22]\n[Player_23]\n[Player_24]\n[Player_25]\n[Player_26]\n"
      "[Player_27]\n[Player_28]\n[Player_29]\n[Player_30]\n[Player_31]\n[Player_32]\n"
      "[Player_33]\n[Player_34]\n[Player_35]\n[Player_36]\n[Player_37]\n[Player_38]\n"
      "[Player_39]\n[Player_40]\n[Player_41]\n[Player_42]\n[Player_43]\n[Player_44]\n"
      "[Player_45]\n[Player_46]\n[Player_47]\n[Player_48]\n[Player_49]\n[Player_50]\n"
      "[Player_51]\n[Player_52]\n[Player_53]\n[Player_54]\n[Player_55]\n[Player_56]\n"
      "[Player_57]\n[Player_58]\n[Player_59]\n[Player_60]\n[Player_61]\n[Player_62]\n"
      "[Player_63]\n[Player_64]\n[Player_65]\n[Player_66]\n[Player_67]\n[Player_68]\n"
      "[Player_69]\nName=69\n",
      "",
  };
  for (const char* text : files) {
    TempFolder dir;
    dir.Write("players.ini", text);
    const PlayerRoster roster(dir.path());
    // The ini reader, key by key, as the roster read before it read in one pass.
    const IniDocument doc = IniFile(dir.path() / "players.ini").Read();
    int present = 0;
    while (doc.HasSection("Player_" + std::to_string(present + 1))) ++present;
    int stored = -1;
    int count = present;
    if (ParseProfileInteger(doc.ReadString("General", "PlayerCount", ""), stored) && stored >= 0)
      count = std::min(stored, present);
    std::vector<PlayerRoster::Profile> expected;
    for (int n = 1; n <= count; ++n) {
      const std::string section = "Player_" + std::to_string(n);
      const std::string name = doc.ReadString(section, "Name", "");
      if (!name.empty()) expected.push_back({name, doc.ReadInteger(section, "Image", 0)});
    }
    SCOPED_TRACE(text);
    EXPECT_EQ(roster.Count(), count);
    const std::vector<PlayerRoster::Profile> got = roster.Profiles();
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].name, expected[i].name);
      EXPECT_EQ(got[i].portrait, expected[i].portrait) << got[i].name;
      // The lowest-numbered profile of that name wins.
      const auto first = std::find_if(expected.begin(), expected.end(),
                                      [&](const auto& p) { return p.name == got[i].name; });
      EXPECT_EQ(roster.PortraitOf(got[i].name), first->portrait) << got[i].name;
    }
  }
}

}  // namespace
}  // namespace vlm
