#include "base/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "base/file_replace.h"
#include "testkit/temp_folder.h"

namespace vlm {
namespace {

using testing::TempFolder;

struct ReadCase {
  const char* stored;  // the value text after "Key=" in the file
  int fallback;
  int expected;
};

TEST(IniFileRead, IntegersFollowTheProfileRules) {
  const ReadCase cases[] = {
      {"12", 7, 12},
      {"-12", 7, -12},
      {"+5", 7, 5},
      {"0x1F", 7, 31},
      {"0X1f", 7, 31},
      {"0xFFFFFFFF", 7, -1},
      {"0x", 7, 7},
      {"0x1G", 7, 7},
      {"0x100000000", 7, 7},
      {"010", 7, 10},
      {"yes", 7, 7},
      {"12abc", 7, 7},
      {"", 7, 7},
      {"  42  ", 7, 42},
      {"2147483647", 7, 2147483647},
      {"-2147483648", 7, -2147483647 - 1},
      {"2147483648", 7, 7},
      {"--1", 7, 7},
      {"+-1", 7, 7},
      {"1.5", 7, 7},
  };
  TempFolder dir;
  for (const auto& c : cases) {
    dir.Write("t.ini", std::string("[General]\nKey=") + c.stored + "\n");
    EXPECT_EQ(IniFile(dir.path() / "t.ini").ReadInteger("General", "Key", c.fallback), c.expected)
        << "stored \"" << c.stored << "\"";
  }
}

TEST(IniFileRead, BooleansAreNonZeroNumbers) {
  const struct {
    const char* stored;
    bool fallback;
    bool expected;
  } cases[] = {{"0x1", false, true},  {"2", false, true}, {"yes", true, true},
               {"yes", false, false}, {"0", true, false}, {"-1", false, true}};
  TempFolder dir;
  for (const auto& c : cases) {
    dir.Write("t.ini", std::string("[General]\nSound=") + c.stored + "\n");
    EXPECT_EQ(IniFile(dir.path() / "t.ini").ReadBool("General", "Sound", c.fallback), c.expected)
        << "stored \"" << c.stored << "\"";
  }
}

TEST(IniFileRead, FindsKeysOnlyInTheirSectionIgnoringCase) {
  TempFolder dir;
  dir.Write("t.ini",
            "; comment\r\n[Other]\r\nName=wrong\r\n[player_1]\r\n name = Ann Lee \r\n"
            "Name=second\r\nImage=3\r\n[Player_2]\r\nName=Bob\r\n");
  const IniFile file(dir.path() / "t.ini");
  EXPECT_EQ(file.ReadString("Player_1", "NAME", "-"), "Ann Lee");  // first match, case kept
  EXPECT_EQ(file.ReadInteger("PLAYER_1", "image", 0), 3);
  EXPECT_EQ(file.ReadString("Player_2", "Name", "-"), "Bob");
  EXPECT_EQ(file.ReadString("Player_2", "Image", "-"), "-");
  EXPECT_EQ(file.ReadString("Player_3", "Name", "-"), "-");
  EXPECT_EQ(IniFile(dir.path() / "missing.ini").ReadInteger("General", "PlayerCount", 0), 0);
}

TEST(IniFileRead, ARepeatedSectionIsNeverRead) {
  TempFolder dir;
  dir.Write("t.ini", "[General]\nA=1\n[Other]\nA=9\n[ general ]\nA=2\nB=3\n");
  const IniDocument file = IniFile(dir.path() / "t.ini").Read();
  EXPECT_EQ(file.ReadInteger("GENERAL", "A", 0), 1);
  EXPECT_EQ(file.ReadInteger("General", "B", 0), 0);
  EXPECT_EQ(file.ReadInteger("other", "A", 0), 9);
}

TEST(IniFileRead, CutsLongValues) {
  TempFolder dir;
  dir.Write("t.ini", "[S]\nK=" + std::string(3000, 'a') + "\n");
  EXPECT_EQ(IniFile(dir.path() / "t.ini").ReadString("S", "K", "").size(),
            IniFile::kMaxValueLength);
}

TEST(IniFileWrite, FirstWriteCreatesTheFile) {
  TempFolder dir;
  const IniFile file(dir.path() / "players.ini");
  ASSERT_TRUE(file.WriteInteger("General", "PlayerCount", 1));
  ASSERT_TRUE(file.WriteString("Player_1", "Name", "Player"));
  ASSERT_TRUE(file.WriteInteger("Player_1", "Image", -3));
  EXPECT_EQ(dir.Read("players.ini"),
            "[General]\nPlayerCount=1\n[Player_1]\nName=Player\nImage=-3\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "players.ini.tmp"));
}

TEST(IniFileWrite, ChangesOneKeyAndKeepsEverythingElse) {
  TempFolder dir;
  dir.Write("VLM.ini", "[general]\r\nsound=1\r\nExtra=kept\r\n\r\n[Mine]\r\nX=Y\r\n");
  const IniFile file(dir.path() / "VLM.ini");
  ASSERT_TRUE(file.WriteBool("General", "Sound", false));
  ASSERT_TRUE(file.WriteInteger("General", "EngineX", -20));
  EXPECT_EQ(dir.Read("VLM.ini"),
            "[general]\r\nSound=0\r\nExtra=kept\r\nEngineX=-20\r\n\r\n[Mine]\r\nX=Y\r\n");
  EXPECT_EQ(file.ReadInteger("GENERAL", "enginex", 0), -20);
}

TEST(IniFileWrite, ValuesThatAReadWouldChangeComeBackWhole) {
  const char* values[] = {" Ann ", "\"quoted\"", "plain", "x=y", ""};
  TempFolder dir;
  const IniFile file(dir.path() / "t.ini");
  for (const char* value : values) {
    ASSERT_TRUE(file.WriteString("S", "K", value));
    EXPECT_EQ(file.ReadString("S", "K", "-"), value);
  }
  ASSERT_TRUE(file.WriteString("S", "K", "two\nlines"));
  EXPECT_EQ(file.ReadString("S", "K", "-"), "two lines");
  EXPECT_EQ(dir.Read("t.ini"), "[S]\nK=two lines\n");
}

TEST(IniFileWrite, MixedLineEndsReadTheSameAfterARewrite) {
  TempFolder dir;
  dir.Write("players.ini", "[General]\nPlayerCount=1\n[Player_1]\nName=Cleo\r\r\n");
  const IniFile file(dir.path() / "players.ini");
  ASSERT_EQ(file.ReadString("Player_1", "Name", "-"), "Cleo");
  ASSERT_TRUE(file.WriteInteger("General", "PlayerCount", 2));  // rewritten with "\n" ends
  EXPECT_EQ(file.ReadString("Player_1", "Name", "-"), "Cleo");
}

TEST(IniFileWrite, RemovingASectionTakesItsLinesAndItsRepeatsAndNothingElse) {
  const struct {
    const char* before;
    const char* after;
    bool had;
  } cases[] = {
      {"[General]\nSound=1\n[Rejoin]\nHost=a\n; note\nPort=2\n[Lobby]\nPort=3\n",
       "[General]\nSound=1\n[Lobby]\nPort=3\n", true},
      {"[rejoin]\r\nHost=a\r\n[General]\r\nX=1\r\n[ REJOIN ]\r\nToken=t\r\n",
       "[General]\r\nX=1\r\n", true},
      {"; top\n[Rejoin]\n", "; top\n", true},
      {"[General]\nRejoin=1\n[Rejoined]\nA=1\n", "[General]\nRejoin=1\n[Rejoined]\nA=1\n", false},
  };
  TempFolder dir;
  const IniFile file(dir.path() / "VLM.ini");
  for (const auto& c : cases) {
    dir.Write("VLM.ini", c.before);
    IniDocument doc = file.Read();
    EXPECT_EQ(doc.RemoveSection("Rejoin"), c.had) << c.before;
    EXPECT_FALSE(doc.HasSection("Rejoin"));
    ASSERT_TRUE(file.Write(doc));
    EXPECT_EQ(dir.Read("VLM.ini"), c.after) << c.before;
  }
  // The sections after a removed one are still found, and keys can be set in them.
  dir.Write("VLM.ini", "[Rejoin]\nHost=a\n[General]\nSound=1\n");
  IniDocument doc = file.Read();
  doc.RemoveSection("rejoin");
  doc.Set("General", "ISS", "0");
  EXPECT_EQ(doc.ReadInteger("General", "Sound", 0), 1);
  ASSERT_TRUE(file.Write(doc));
  EXPECT_EQ(dir.Read("VLM.ini"), "[General]\nSound=1\nISS=0\n");
}

TEST(IniFileWrite, ReplacedFileKeepsItsAccessRights) {
  TempFolder dir;
  dir.Write("VLM.ini", "[General]\n");
  const auto path = dir.path() / "VLM.ini";
  using std::filesystem::perms;
  std::filesystem::permissions(path, perms::owner_read | perms::owner_write);
  ASSERT_TRUE(IniFile(path).WriteBool("General", "Sound", true));
  EXPECT_EQ(std::filesystem::status(path).permissions() & perms::all,
            perms::owner_read | perms::owner_write);
}

TEST(IniFileWrite, FailedWriteLeavesTheOldFileWhole) {
  TempFolder dir;
  dir.Write("locked.ini", "[General]\nSound=1\n");  // made read-only: refuses, even to root
  std::filesystem::permissions(dir.path() / "locked.ini", std::filesystem::perms::owner_read);
  EXPECT_EQ(IniFile(dir.path() / "locked.ini").WriteBool("General", "Sound", false).error, EACCES);
  EXPECT_EQ(dir.Read("locked.ini"), "[General]\nSound=1\n");

  std::filesystem::create_directory(dir.path() / "folder.ini");  // not a file: never replaced
  EXPECT_EQ(IniFile(dir.path() / "folder.ini").WriteBool("General", "Sound", false).error, EISDIR);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "folder.ini"));

  ASSERT_EQ(::mkfifo((dir.path() / "pipe.ini").c_str(), 0644), 0);  // read without blocking
  const IniFile pipe(dir.path() / "pipe.ini");
  EXPECT_EQ(pipe.Read().ReadError(), kNotRegularFile);
  EXPECT_EQ(pipe.ReadBool("General", "Sound", true), true);
  EXPECT_EQ(pipe.WriteBool("General", "Sound", false).error, kNotRegularFile);
  EXPECT_TRUE(std::filesystem::is_fifo(dir.path() / "pipe.ini"));
}

TEST(IniFile, AByteOrderMarkIsSkippedWhenReadAndKeptWhenWritten) {
  TempFolder dir;
  dir.Write("VLM.ini", "\xEF\xBB\xBF[General]\r\nSound=0\r\n");
  const IniFile file(dir.path() / "VLM.ini");
  EXPECT_FALSE(file.ReadBool("General", "Sound", true));
  ASSERT_TRUE(file.WriteBool("General", "ISS", false));
  EXPECT_EQ(dir.Read("VLM.ini"), "\xEF\xBB\xBF[General]\r\nSound=0\r\nISS=0\r\n");
}

TEST(IniFileWrite, MessageNamesTheFullPathAndTheReason) {
  TempFolder dir;
  const std::string path = (dir.path() / "VLM.ini").string();
  EXPECT_EQ(UnableToWriteText(dir.path() / "VLM.ini"), "Unable to write to " + path);
  EXPECT_EQ(UnableToWriteText(dir.path() / "VLM.ini", EACCES),
            "Unable to write to " + path + ": Permission denied");
  EXPECT_EQ(UnableToWriteText(dir.path() / "VLM.ini", EISDIR),
            "Unable to write to " + path + ": it is a folder");
}

}  // namespace
}  // namespace vlm
