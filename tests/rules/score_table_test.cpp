#include <gtest/gtest.h>
#include <stdlib.h>

#include <sys/stat.h>
#include <filesystem>
#include <fstream>

#include <cerrno>
#include <iterator>

#include "base/file_replace.h"
#include "rules/score_table.h"
#include "tests/rules/match_fixture.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

// A fresh folder for score files, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "velmora-scores-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() { fs::remove_all(path_); }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ScoreRecording : public ::testing::Test, public MatchFixture {
 protected:
  void SetUp() override {
    Start(2);
    const int rows[] = {5000, 4000, 3000, 2000, 1000, 900, 800, 700, 600, 500};
    for (int r = 0; r < ScoreRows; ++r) edit().Scores[r] = {"Row" + std::to_string(r), rows[r]};
  }
  // Seat 0 ends with raw points `raw` after `seconds` on the clock.
  void Win(int raw, int seconds) {
    Set(0, {.wall = 0,
            .castle = 1,
            .mana = 0,
            .stone = 0,
            .gold = raw - 1,
            .manaProd = 0,
            .stoneProd = 0,
            .goldProd = 0});
    edit().MatchClock = seconds;
    MatchTestAccess(m).RecordScore(0);
  }
};

TEST_F(ScoreRecording, RewardsWhatTheWinnerHoldsAndHowFastItWon) {
  Set(0, {40, 50, 100, 50, 200, 3, 2, 4});
  edit().MatchClock = 300;
  MatchTestAccess(m).RecordScore(0);
  EXPECT_EQ(m.MatchScore, 1766);  // 530 / 300 * 1000
}

// Quotients that come out whole must not lose a point to binary fractions (323 / 5 * 1000 is
// 64599.99... in doubles).
TEST_F(ScoreRecording, AWholeQuotientIsScoredExactly) {
  const struct {
    int raw, seconds, score;
  } cases[] = {{323, 5, 64600}, {641, 5, 128200}, {57, 100, 570}, {7, 3, 2333}};
  for (const auto& c : cases) {
    Win(c.raw, c.seconds);
    EXPECT_EQ(m.MatchScore, c.score) << c.raw << " in " << c.seconds << " s";
  }
}

struct Placement {
  int raw, seconds;
  int rank;
  std::array<int, ScoreRows> rows;  // the whole table afterwards
};

class ScorePlacement : public ScoreRecording, public ::testing::WithParamInterface<Placement> {};

TEST_P(ScorePlacement, GoesInAtTheFirstRowItBeatsAndPushesTheRestDown) {
  const Placement c = GetParam();
  Win(c.raw, c.seconds);
  EXPECT_EQ(m.ScoreRank, c.rank);
  for (int r = 0; r < ScoreRows; ++r) EXPECT_EQ(m.Scores[r].score, c.rows[r]) << "row " << r;
  // The rows that moved keep their names; the old tenth row is gone.
  for (int r = 0; r < ScoreRows; ++r) {
    const int from = c.rank < 0 || r < c.rank ? r : r - 1;
    const std::string expected = r == c.rank ? "Ann" : "Row" + std::to_string(from);
    EXPECT_EQ(m.Scores[r].name, expected) << "row " << r;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scores, ScorePlacement,
    ::testing::Values(Placement{9, 2, 1, {5000, 4500, 4000, 3000, 2000, 1000, 900, 800, 700, 600}},
                      // a tie with 4000 does not beat it
                      Placement{4, 1, 2, {5000, 4000, 4000, 3000, 2000, 1000, 900, 800, 700, 600}},
                      Placement{1, 10, -1, {5000, 4000, 3000, 2000, 1000, 900, 800, 700, 600, 500}},
                      // beats only the last row, which it replaces
                      Placement{11, 20, 9, {5000, 4000, 3000, 2000, 1000, 900, 800, 700, 600, 550}},
                      // before the clock's first second: one second
                      Placement{
                          6, 0, 0, {6000, 5000, 4000, 3000, 2000, 1000, 900, 800, 700, 600}}));

TEST_F(ScoreRecording, IsWrittenAfterEveryScoreEvenOneThatTakesNoRow) {
  TempFolder folder;
  m.SetScoreFilePath((folder / "st.dat").string());
  Win(1, 10);
  EXPECT_EQ(m.ScoreRank, -1);
  const std::string text = ReadAll(folder / "st.dat");
  EXPECT_EQ(text.substr(0, 18), "Row0\r\n5000\r\nRow1\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / ""), fs::directory_iterator()), 1);
}

TEST_F(ScoreRecording, AFailedWriteKeepsTheOldFileAndTellsWhere) {
  TempFolder folder;
  const fs::path file = folder / "st.dat";
  { std::ofstream(file, std::ios::binary) << "Old\r\n7\r\n"; }
  fs::permissions(file, fs::perms::owner_read);  // refused, even to root
  m.SetScoreFilePath(file.string());
  Win(9, 2);
  EXPECT_EQ(ReadAll(file), "Old\r\n7\r\n");
  ASSERT_EQ(events.saveFailures.size(), 1u);
  EXPECT_EQ(events.saveFailures[0], "Unable to write to " + file.string() + ": Permission denied");
  EXPECT_EQ(m.Scores[1].score, 4500);  // the table in memory keeps the score
  EXPECT_EQ(m.Scores[2].score, 4000);
}

TEST(ScoreFile, WritesTwentyCrLfLinesAndReadsThemBack) {
  TempFolder folder;
  ScoreTable table{};
  table[0] = {"Ann", 1766};
  table[1] = {"Bob Lee", -3};
  const std::string path = (folder / "st.dat").string();
  ASSERT_FALSE(WriteScoreFile(table, path).has_value());
  std::string expected = "Ann\r\n1766\r\nBob Lee\r\n-3\r\n";
  for (int r = 2; r < ScoreRows; ++r) expected += "\r\n0\r\n";
  EXPECT_EQ(ReadAll(path), expected);
  const ScoreTable back = ReadScoreFile(path);
  EXPECT_EQ(back[0].name, "Ann");
  EXPECT_EQ(back[1].name, "Bob Lee");
  EXPECT_EQ(back[1].score, -3);
  EXPECT_EQ(back[9].score, 0);
}

TEST(ScoreFile, AReadOnlyTableIsRefusedAndAWritableOneKeepsItsRights) {
  TempFolder folder;
  const fs::path locked = folder / "locked.dat";
  { std::ofstream(locked, std::ios::binary) << "Old\r\n7\r\n"; }
  fs::permissions(locked, fs::perms::owner_read);  // refused even to root
  const auto error = WriteScoreFile(ScoreTable{}, locked.string());
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find(locked.string()), std::string::npos);
  EXPECT_EQ(ReadAll(locked), "Old\r\n7\r\n");

  const fs::path shared = folder / "st.dat";
  { std::ofstream(shared, std::ios::binary) << "Old\r\n7\r\n"; }
  const auto rights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write;
  fs::permissions(shared, rights);
  ASSERT_FALSE(WriteScoreFile(ScoreTable{}, shared.string()).has_value());
  EXPECT_EQ(fs::status(shared).permissions(), rights);
}

TEST(ScoreFile, AWriteIntoAMissingFolderFailsNamingThePath) {
  const std::string path = "/nonexistent-velmora-folder/st.dat";
  const auto error = WriteScoreFile(ScoreTable{}, path);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find(path), std::string::npos);
}

struct LoadCase {
  const char* name;
  const char* text;
  std::vector<std::pair<std::string, int>> rows;  // the rows expected filled, in order
};

class ScoreLoading : public ::testing::TestWithParam<LoadCase> {};

TEST_P(ScoreLoading, ReadsAtMostTenRowsAndNeverFails) {
  const LoadCase& c = GetParam();
  const ScoreTable table = ReadScoreTable(c.text);
  for (int r = 0; r < ScoreRows; ++r) {
    const auto expected =
        r < static_cast<int>(c.rows.size()) ? c.rows[r] : std::pair<std::string, int>{"", 0};
    EXPECT_EQ(table[r].name, expected.first) << "row " << r;
    EXPECT_EQ(table[r].score, expected.second) << "row " << r;
  }
}

std::string Rows(int count) {
  std::string text;
  for (int r = 0; r < count; ++r)
    text += "P" + std::to_string(r) + "\r\n" + std::to_string(100 - r) + "\r\n";
  return text;
}
const std::string kSixRows = Rows(6);
const std::string kTwelveRows = Rows(12);
// A name line far longer than any name: its first 255 characters are kept, the rest dropped.
const std::string kLongName = std::string(300, 'n') + "\r\n5\r\nBob\r\n6\r\n";
const std::string kLongNameKept(255, 'n');

INSTANTIATE_TEST_SUITE_P(
    Files, ScoreLoading,
    ::testing::Values(
        LoadCase{"Empty", "", {}},
        LoadCase{"SixRows",
                 kSixRows.c_str(),
                 {{"P0", 100}, {"P1", 99}, {"P2", 98}, {"P3", 97}, {"P4", 96}, {"P5", 95}}},
        LoadCase{"TwelveRows",
                 kTwelveRows.c_str(),
                 {{"P0", 100},
                  {"P1", 99},
                  {"P2", 98},
                  {"P3", 97},
                  {"P4", 96},
                  {"P5", 95},
                  {"P6", 94},
                  {"P7", 93},
                  {"P8", 92},
                  {"P9", 91}}},
        LoadCase{"BlanksBeforeTheScoreAndTextAfterIt",
                 "Ann\n\n  42 points\nBob\n7\n",
                 {{"Ann", 42}, {"Bob", 7}}},
        LoadCase{"AScoreThatIsNoNumberLeavesItsRowEmpty",
                 "Ann\r\nlots\r\nBob\r\n7\r\n",
                 {{"", 0}, {"Bob", 7}}},
        LoadCase{"LineFeedRows", "Ann\n42\nBob\n7\n", {{"Ann", 42}, {"Bob", 7}}},
        LoadCase{"CarriageReturnRows", "Ann\r42\rBob\r7\r", {{"Ann", 42}, {"Bob", 7}}},
        LoadCase{"MixedLineEnds", "Ann\r\n42\rBob\n7", {{"Ann", 42}, {"Bob", 7}}},
        LoadCase{"ScoresBeyondTheRangeAreClampedAndKeepTheirNames",
                 "Ann\r\n99999999999\r\nBob\r\n-2147483649\r\nCy\r\n"
                 "+123456789012345678901234567890\r\n",
                 {{"Ann", 2147483647}, {"Bob", -2147483648}, {"Cy", 2147483647}}},
        LoadCase{"AnOverlongNameIsCut", kLongName.c_str(), {{kLongNameKept, 5}, {"Bob", 6}}},
        LoadCase{"ANameWithoutAScore", "Ann\r\n", {}}),
    CaseName());

TEST(ScoreFile, AMissingOrUnreadableFileGivesTheEmptyTableAndItsError) {
  TempFolder folder;
  fs::create_directory(folder / "folder");
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", folder / "zero");
  const std::pair<std::string, int> cases[] = {{"/nonexistent-velmora-folder/st.dat", ENOENT},
                                               {(folder / "folder").string(), EISDIR},
                                               {(folder / "pipe").string(), kNotRegularFile},
                                               {(folder / "zero").string(), kNotRegularFile}};
  for (const auto& [path, expected] : cases) {
    int error = 0;
    const ScoreTable table = ReadScoreFile(path, &error);
    EXPECT_EQ(error, expected) << path;
    for (const HiScoreRecord& row : table) {
      EXPECT_EQ(row.name, "");
      EXPECT_EQ(row.score, 0);
    }
  }
}

TEST(ScoreFile, AHugeFileIsReadOnlyAsFarAsTenRowsCanReach) {
  TempFolder folder;
  const fs::path path = folder / "st.dat";
  {
    std::ofstream out(path, std::ios::binary);
    out << "Ann\r\n42\r\n";
    const std::string block(1 << 20, 'x');
    for (int i = 0; i < 8; ++i) out << block;  // 8 MB on one line
    out << "\r\n7\r\n";
  }
  const ScoreTable table = ReadScoreFile(path.string());
  EXPECT_EQ(table[0].name, "Ann");
  EXPECT_EQ(table[0].score, 42);
  EXPECT_EQ(table[1].name, "");  // its score line lies past what is read
}

TEST_F(ScoreRecording, LoadScoreTableReadsTheMatchesFile) {
  TempFolder folder;
  { std::ofstream(folder / "st.dat", std::ios::binary) << "Zed\r\n12\r\n"; }
  m.SetScoreFilePath((folder / "st.dat").string());
  m.LoadScoreTable();
  EXPECT_EQ(m.Scores[0].name, "Zed");
  EXPECT_EQ(m.Scores[1].score, 0);
}

}  // namespace
}  // namespace vlm::test
