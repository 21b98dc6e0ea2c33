// Which folders the game reads and writes: its own when it holds Media/ and can be written,
// otherwise the installed pictures and the player's XDG data folder.
#include "platform/game_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

// Root may write anywhere, so as root the choice is made in a child that runs as "nobody".
GameFolders ChooseAsOrdinaryUser(const FolderFacts& facts) {
  if (geteuid() != 0) return ChooseGameFolders(facts);
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
    const GameFolders folders = ChooseGameFolders(facts);
    const std::string text = folders.data.string() + "\n" + folders.media.string() + "\n" +
                             (folders.besideExecutable ? "1" : "0");
    _exit(write(fds[1], text.data(), text.size()) == ssize_t(text.size()) ? 0 : 1);
  }
  close(fds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not run";
  GameFolders folders;
  const size_t first = text.find('\n'), second = text.rfind('\n');
  if (first == std::string::npos || first == second) return folders;
  folders.data = text.substr(0, first);
  folders.media = text.substr(first + 1, second - first - 1);
  folders.besideExecutable = text.substr(second + 1) == "1";
  return folders;
}

TEST_F(GameFoldersTest, AFolderThatCannotBeWrittenKeepsItsPicturesButNotThePlayersFiles) {
  FolderFacts facts = Installed();
  Make("prefix/bin/Media");
  fs::permissions(root_, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(facts.executableFolder, fs::perms::owner_read | fs::perms::owner_exec |
                                              fs::perms::others_read | fs::perms::others_exec);
  const GameFolders folders = ChooseAsOrdinaryUser(facts);
  fs::permissions(facts.executableFolder, fs::perms::owner_all);
  EXPECT_FALSE(folders.besideExecutable);
  EXPECT_EQ(folders.data, Folder("home/.local/share/velmora"));
  EXPECT_EQ(folders.media, Folder("prefix/bin/Media"));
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
