// Which folders the game reads and writes: its own when it holds Media/ and can be written,
// otherwise the installed pictures and the player's XDG data folder.
#include "platform/game_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace vlm {
namespace {

namespace fs = std::filesystem;

class GameFoldersTest : public testing::Test {
 protected:
  GameFoldersTest() {
    char pattern[] = "/tmp/velmora-folders-XXXXXX";
    root_ = mkdtemp(pattern);
  }
  ~GameFoldersTest() override { fs::remove_all(root_); }

  fs::path Make(const std::string& relative) {
    fs::create_directories(root_ / relative);
    return root_ / relative;
  }
  std::string Folder(const std::string& relative) { return (root_ / relative).string() + "/"; }

  // An installed layout: prefix/bin holds the game, prefix/share/velmora/Media the pictures.
  FolderFacts Installed() {
    FolderFacts facts;
    facts.executableFolder = Make("prefix/bin");
    facts.relativeMedia = facts.executableFolder / "../share/velmora/Media";
    facts.configuredMedia = root_ / "usr/share/velmora/Media";
    facts.home = Make("home").string();
    return facts;
  }

  fs::path root_;
};

TEST_F(GameFoldersTest, AWritableFolderWithMediaKeepsEverythingBesideTheGame) {
  FolderFacts facts = Installed();
  Make("prefix/bin/Media");
  Make("prefix/share/velmora/Media");
  const GameFolders folders = ChooseGameFolders(facts);
  EXPECT_TRUE(folders.besideExecutable);
  EXPECT_EQ(folders.data, Folder("prefix/bin"));
  EXPECT_EQ(folders.media, Folder("prefix/bin/Media"));
}

TEST_F(GameFoldersTest, AnInstalledGameReadsItsShareFolderAndWritesIntoTheDataHome) {
  struct Case {
    const char* name;
    bool relativeMedia, configuredMedia;
    const char* xdgDataHome;
    const char* wantMedia;
    const char* wantData;
  };
  const Case cases[] = {
      {"beside the prefix", true, true, "", "prefix/share/velmora/Media",
       "home/.local/share/velmora"},
      {"configured prefix", false, true, "", "usr/share/velmora/Media",
       "home/.local/share/velmora"},
      // Nothing installed: the failed open at start-up names the prefix's own folder.
      {"neither", false, false, "", "prefix/share/velmora/Media", "home/.local/share/velmora"},
      {"XDG_DATA_HOME", true, false, "@xdg", "prefix/share/velmora/Media", "xdg/velmora"},
      // The XDG rules ignore a relative XDG_DATA_HOME.
      {"relative XDG_DATA_HOME", true, false, "xdg", "prefix/share/velmora/Media",
       "home/.local/share/velmora"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root_);
    FolderFacts facts = Installed();
    if (c.relativeMedia) Make("prefix/share/velmora/Media");
    if (c.configuredMedia) Make("usr/share/velmora/Media");
    facts.xdgDataHome = c.xdgDataHome[0] == '@' ? (root_ / (c.xdgDataHome + 1)).string()
                                                : std::string(c.xdgDataHome);
    const GameFolders folders = ChooseGameFolders(facts);
    EXPECT_FALSE(folders.besideExecutable);
    EXPECT_EQ(folders.media, fs::path(Folder(c.wantMedia)).lexically_normal());
    EXPECT_EQ(folders.data, Folder(c.wantData));
  }
}

TEST_F(GameFoldersTest, AFolderTheUserCannotWriteIsNotTheGamesFolder) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write into any folder";
  FolderFacts facts = Installed();
  Make("prefix/bin/Media");
  fs::permissions(facts.executableFolder, fs::perms::owner_read | fs::perms::owner_exec);
  const GameFolders folders = ChooseGameFolders(facts);
  fs::permissions(facts.executableFolder, fs::perms::owner_all);
  EXPECT_FALSE(folders.besideExecutable);
  EXPECT_EQ(folders.data, Folder("home/.local/share/velmora"));
}

TEST_F(GameFoldersTest, TheDataFolderIsMadePrivateOnFirstUseAndKeptAfterwards) {
  const GameFolders folders = ChooseGameFolders(Installed());
  ASSERT_FALSE(fs::exists(folders.data));
  EXPECT_EQ(MakeDataFolder(folders), std::nullopt);
  for (const char* made : {"home/.local", "home/.local/share", "home/.local/share/velmora"}) {
    struct stat info {};
    ASSERT_EQ(stat((root_ / made).c_str(), &info), 0) << made;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
  std::ofstream(folders.data / "players.ini") << "[General]\n";
  EXPECT_EQ(MakeDataFolder(folders), std::nullopt);
  EXPECT_TRUE(fs::exists(folders.data / "players.ini"));
}

TEST_F(GameFoldersTest, ADataFolderThatCannotBeMadeIsReportedWithItsPath) {
  FolderFacts facts = Installed();
  std::ofstream(root_ / "home/.local") << "a file in the way";
  const std::optional<std::string> failed = MakeDataFolder(ChooseGameFolders(facts));
  ASSERT_TRUE(failed);
  EXPECT_NE(failed->find((root_ / "home/.local").string()), std::string::npos) << *failed;

  facts.home.clear();
  const GameFolders homeless = ChooseGameFolders(facts);
  EXPECT_TRUE(homeless.data.empty());
  EXPECT_TRUE(MakeDataFolder(homeless));
}

}  // namespace
}  // namespace vlm
