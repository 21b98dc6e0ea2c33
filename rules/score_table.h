// The table of the ten best scores and its file "st.dat".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vlm {

struct HiScoreRecord {
  std::string name;
  std::int32_t score = 0;
  bool operator==(const HiScoreRecord&) const = default;
};

inline constexpr int ScoreRows = 10;
using ScoreTable = std::array<HiScoreRecord, ScoreRows>;

// Longest name line kept; the rest of a longer line is dropped.
inline constexpr std::size_t kMaxScoreLine = 255;
// The most of "st.dat" ever read: ten rows of two full lines with their CR LF.
inline constexpr std::size_t kMaxScoreFileBytes = ScoreRows * 2 * (kMaxScoreLine + 2);

// Reads at most ten rows of a name line and a score line; lines may end in CR LF, LF or CR.
// Rows the text does not fill, and a score that is not a number, stay empty with score 0; a
// score beyond the 32-bit range is clamped to it. Nothing here fails.
ScoreTable ReadScoreTable(std::string_view text);
// The same from a file, of which at most kMaxScoreFileBytes are read. A missing file, or one that
// cannot be read (a folder, a pipe, a device: see ReadRegularFile), gives the empty table and,
// when `error` is given, its error (ENOENT for a missing file).
ScoreTable ReadScoreFile(const std::string& path, int* error = nullptr);

// Writes all ten rows, lines ending in CR LF, through a temporary file in the same folder that
// is renamed over `path`, so the old table stays whole if the write fails. Returns an error text
// naming the path on failure.
std::optional<std::string> WriteScoreFile(const ScoreTable& table, const std::string& path);

}  // namespace vlm
