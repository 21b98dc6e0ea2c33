#include "base/stale_temporaries.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "base/file_replace.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

TEST(StaleTemporaries, KnowsItsOwnNamesOnly) {
  const struct {
    const char* name;
    const char* file;
    pid_t owner;  // 0: not a temporary of the file
  } cases[] = {
      {"players.ini.4242-0-123456.tmp", "players.ini", 4242},
      {"st.dat.7-12-0.tmp", "st.dat", 7},
      {"players.ini.4242-0-123456.tmp", "st.dat", 0},
      {"players.ini.tmp", "players.ini", 0},
      {"players.ini.4242-0.tmp", "players.ini", 0},
      {"players.ini.4242-0-1.tmp.bak", "players.ini", 0},
      {"players.ini.x42-0-1.tmp", "players.ini", 0},
      {"players.ini.0-0-1.tmp", "players.ini", 0},
      {"players.ini.99999999999999999999-0-1.tmp", "players.ini", 0},
      {"players.ini", "players.ini", 0},
  };
  for (const auto& c : cases) {
    const auto owner = TemporaryOwner(c.name, c.file);
    EXPECT_EQ(owner.value_or(0), c.owner) << c.name << " of " << c.file;
  }
}

class StaleTemporariesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("velmora_stale_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  void Touch(const std::string& name) { std::ofstream(folder_ / name) << "x"; }
  int Temporaries() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder_)) n += e.path().extension() == ".tmp";
    return n;
  }
  fs::path folder_;
};

// A process that is gone leaves its temporaries to be removed; one that runs (another copy of
// the game saving just now) keeps its own; nothing else in the folder is touched.
TEST_F(StaleTemporariesTest, RemovesOnlyWhatNoRunningProcessHolds) {
  const pid_t sleeper = fork();
  ASSERT_GE(sleeper, 0);
  if (sleeper == 0) {
    pause();
    _exit(0);
  }
  const pid_t gone = fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);

  const std::string live = std::to_string(sleeper), dead = std::to_string(gone);
  Touch("players.ini." + dead + "-3-77.tmp");
  Touch("st.dat." + dead + "-0-1.tmp");
  Touch("VLM.ini." + live + "-0-9.tmp");
  Touch("notes.txt." + dead + "-0-1.tmp");  // not a file of the game
  Touch("players.ini");
  fs::create_directory(folder_ / ("st.dat." + dead + "-1-1.tmp"));  // not a file at all
  // This process's own number, left by an earlier process that had it: this one has saved
  // nothing yet.
  const std::string own = "players.ini." + std::to_string(getpid()) + "-0-1.tmp";
  Touch(own);

  EXPECT_EQ(RemoveStaleTemporaries(folder_), 3);
  EXPECT_FALSE(fs::exists(folder_ / ("players.ini." + dead + "-3-77.tmp")));
  EXPECT_FALSE(fs::exists(folder_ / ("st.dat." + dead + "-0-1.tmp")));
  EXPECT_FALSE(fs::exists(folder_ / own));
  EXPECT_TRUE(fs::exists(folder_ / ("VLM.ini." + live + "-0-9.tmp")));
  EXPECT_TRUE(fs::exists(folder_ / ("notes.txt." + dead + "-0-1.tmp")));
  EXPECT_TRUE(fs::exists(folder_ / "players.ini"));
  EXPECT_TRUE(fs::is_directory(folder_ / ("st.dat." + dead + "-1-1.tmp")));
  kill(sleeper, SIGKILL);
  waitpid(sleeper, nullptr, 0);
}

// A save killed between writing its temporary and renaming it: the old file stays whole, and
// the next start removes the temporary.
TEST_F(StaleTemporariesTest, ASaveKilledBeforeItsRenameLeavesNothingAfterTheNextStart) {
  const fs::path file = folder_ / "players.ini";
  const std::string old = "[General]\nPlayerCount=0\n";
  ASSERT_EQ(ReplaceFileContent(file, old), 0);
  const std::string big(256 * 1024, 'x');
  std::mt19937 random(7);
  int trials = 0;
  for (; trials < 400 && Temporaries() == 0; ++trials) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      // Saves again and again until it is killed, mostly while writing or syncing.
      for (;;) ReplaceFileContent(file, big);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200 + random() % 3000));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
  }
  ASSERT_GT(Temporaries(), 0) << "no save was caught before its rename in " << trials << " tries";
  EXPECT_GE(RemoveStaleTemporaries(folder_), 1);
  EXPECT_EQ(Temporaries(), 0);
  std::ifstream in(file, std::ios::binary);
  const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(now == old || now == big) << "the file was cut: " << now.size() << " bytes";
}

}  // namespace
}  // namespace vlm
