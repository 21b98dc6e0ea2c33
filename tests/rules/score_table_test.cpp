#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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
    for (int r = 0; r < ScoreRows; ++r) m.Scores[r] = {"Row" + std::to_string(r), rows[r]};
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
    m.MatchClock = seconds;
    m.RecordScore(0);
  }
};

TEST_F(ScoreRecording, RewardsWhatTheWinnerHoldsAndHowFastItWon) {
  Set(0, {40, 50, 100, 50, 200, 3, 2, 4});
  m.MatchClock = 300;
  m.RecordScore(0);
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
  m.ScoreFilePath = (folder / "st.dat").string();
  Win(1, 10);
  EXPECT_EQ(m.ScoreRank, -1);
  const std::string text = ReadAll(folder / "st.dat");
  EXPECT_EQ(text.substr(0, 18), "Row0\r\n5000\r\nRow1\r\n");
  EXPECT_FALSE(fs::exists(folder / "st.dat.tmp"));
}

TEST_F(ScoreRecording, AFailedWriteKeepsTheOldFileAndTellsWhere) {
  TempFolder folder;
  const fs::path file = folder / "st.dat";
  { std::ofstream(file, std::ios::binary) << "Old\r\n7\r\n"; }
  fs::create_directory(folder / "st.dat.tmp");  // the temporary file cannot be created
  m.ScoreFilePath = file.string();
  Win(9, 2);
  EXPECT_EQ(ReadAll(file), "Old\r\n7\r\n");
  ASSERT_EQ(events.saveFailures.size(), 1u);
  EXPECT_NE(events.saveFailures[0].find(file.string()), std::string::npos);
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
  std::istringstream in(c.text);
  const ScoreTable table = ReadScoreTable(in);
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
        LoadCase{"ATooLargeNumberLeavesItsRowEmpty", "Ann\r\n99999999999\r\n", {{"", 0}}},
        LoadCase{"ANameWithoutAScore", "Ann\r\n", {}}),
    CaseName());

TEST(ScoreFile, AMissingFileGivesTheEmptyTable) {
  const ScoreTable table = ReadScoreFile("/nonexistent-velmora-folder/st.dat");
  for (const THiScoreRecord& row : table) {
    EXPECT_EQ(row.name, "");
    EXPECT_EQ(row.score, 0);
  }
}

TEST_F(ScoreRecording, LoadScoreTableReadsTheMatchesFile) {
  TempFolder folder;
  { std::ofstream(folder / "st.dat", std::ios::binary) << "Zed\r\n12\r\n"; }
  m.ScoreFilePath = (folder / "st.dat").string();
  m.LoadScoreTable();
  EXPECT_EQ(m.Scores[0].name, "Zed");
  EXPECT_EQ(m.Scores[1].score, 0);
}

}  // namespace
}  // namespace vlm::test
