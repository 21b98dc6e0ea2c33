#include <algorithm>
#include <cstdint>
#include <limits>

#include "rules/match.h"

namespace vlm {

void Match::LoadScoreTable() {
  const Door door(*this, "LoadScoreTable");
  if (!state_.ScoreFilePath.empty()) state_.Scores = ReadScoreFile(state_.ScoreFilePath);
}

void Match::RecordScore(int winner) {
  if (winner < 0 || winner >= SeatSlots) return;
  const std::int64_t raw = std::int64_t{state_.Castle[winner].Height} + state_.Wall[winner].Height +
                           state_.Mana[winner].Stock + state_.Stone[winner].Stock +
                           state_.Gold[winner].Stock +
                           10 * (std::int64_t{state_.Mana[winner].Production} +
                                 state_.Stone[winner].Production + state_.Gold[winner].Production);
  // A match won before the clock counted its first second counts as one second long.
  const int seconds = state_.MatchClock > 0 ? state_.MatchClock : 1;
  // raw / seconds * 1000 truncated toward 0, exactly: in doubles a whole quotient such as
  // 323 / 5 * 1000 comes out a hair below 64600 and would lose a point.
  const std::int64_t score = raw * 1000 / seconds;
  constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
  state_.MatchScore = static_cast<std::int32_t>(std::clamp(score, lowest, highest));
  // The new score goes in at the first row it beats (a tie does not beat a row); the rows below
  // move down one and the tenth drops off, so no earlier best score is lost above the last row.
  for (int row = 0; row < ScoreRows; ++row) {
    if (state_.Scores[row].score < state_.MatchScore) {
      std::move_backward(state_.Scores.begin() + row, state_.Scores.end() - 1, state_.Scores.end());
      state_.Scores[row] = {state_.Player[winner].PlayerName, state_.MatchScore};
      state_.ScoreRank = row;
      break;
    }
  }
  SaveScoreTable();
}

bool Match::SaveScoreTable() {
  if (state_.ScoreFilePath.empty()) return true;
  if (const auto error = WriteScoreFile(state_.Scores, state_.ScoreFilePath)) {
    events_->ScoreSaveFailed(*error);
    return false;
  }
  return true;
}

}  // namespace vlm
