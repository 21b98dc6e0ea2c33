#include <algorithm>
#include <cstdint>
#include <limits>

#include "rules/match.h"

namespace vlm {

void Match::LoadScoreTable() {
  if (!ScoreFilePath.empty()) Scores = ReadScoreFile(ScoreFilePath);
}

void Match::RecordScore(int winner) {
  if (winner < 0 || winner >= SeatSlots) return;
  const std::int64_t raw = std::int64_t{Castle[winner].Height} + Wall[winner].Height +
                           Mana[winner].Stock + Stone[winner].Stock + Gold[winner].Stock +
                           10 * (std::int64_t{Mana[winner].Production} + Stone[winner].Production +
                                 Gold[winner].Production);
  // A match won before the clock counted its first second counts as one second long.
  const int seconds = MatchClock > 0 ? MatchClock : 1;
  // raw / seconds * 1000 truncated toward 0, exactly: in doubles a whole quotient such as
  // 323 / 5 * 1000 comes out a hair below 64600 and would lose a point.
  const std::int64_t score = raw * 1000 / seconds;
  constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
  MatchScore = static_cast<std::int32_t>(std::clamp(score, lowest, highest));
  // The new score goes in at the first row it beats (a tie does not beat a row); the rows below
  // move down one and the tenth drops off, so no earlier best score is lost above the last row.
  for (int row = 0; row < ScoreRows; ++row) {
    if (Scores[row].score < MatchScore) {
      std::move_backward(Scores.begin() + row, Scores.end() - 1, Scores.end());
      Scores[row] = {Player[winner].PlayerName, MatchScore};
      ScoreRank = row;
      break;
    }
  }
  SaveScoreTable();
}

bool Match::SaveScoreTable() {
  if (ScoreFilePath.empty()) return true;
  if (const auto error = WriteScoreFile(Scores, ScoreFilePath)) {
    events_.ScoreSaveFailed(*error);
    return false;
  }
  return true;
}

}  // namespace vlm
