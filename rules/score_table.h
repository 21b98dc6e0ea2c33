// The table of the ten best scores and its file "st.dat".
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace vlm {

struct THiScoreRecord {
  std::string name;
  std::int32_t score = 0;
};

inline constexpr int ScoreRows = 10;
using ScoreTable = std::array<THiScoreRecord, ScoreRows>;

// Reads at most ten rows of a name line and a score line. Rows the text does not fill, and a
// score that is not a number, stay empty with score 0; nothing here fails.
ScoreTable ReadScoreTable(std::istream& in);
// The same from a file; a missing or unreadable file gives the empty table.
ScoreTable ReadScoreFile(const std::string& path);

// Writes all ten rows, lines ending in CR LF, through a temporary file in the same folder that
// is renamed over `path`, so the old table stays whole if the write fails. Returns an error text
// naming the path on failure.
std::optional<std::string> WriteScoreFile(const ScoreTable& table, const std::string& path);

}  // namespace vlm
