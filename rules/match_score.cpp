#include <cmath>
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
  const double score = std::trunc(static_cast<double>(raw) / seconds * 1000.0);
  constexpr double highest = std::numeric_limits<std::int32_t>::max();
  constexpr double lowest = std::numeric_limits<std::int32_t>::min();
  MatchScore = static_cast<std::int32_t>(std::fmin(std::fmax(score, lowest), highest));
  for (int row = 0; row < ScoreRows; ++row) {
    if (Scores[row].score < MatchScore) {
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
