#include "rules/score_table.h"

#include <cstdint>
#include <limits>

#include "base/file_replace.h"
#include "base/regular_file.h"

namespace vlm {

namespace {

bool IsLineEnd(char ch) {
  return ch == '\r' || ch == '\n';
}

bool IsBlank(char ch) {
  return ch == ' ' || ch == '\t' || IsLineEnd(ch);
}

// Steps past one line end: CR LF, LF or CR.
void SkipLineEnd(std::string_view text, std::size_t& pos) {
  if (pos < text.size() && text[pos] == '\r') ++pos;
  if (pos < text.size() && text[pos] == '\n') ++pos;
}

// The line at `pos` (cut to kMaxScoreLine characters) and `pos` past its end.
std::string NextLine(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() && !IsLineEnd(text[pos])) ++pos;
  std::string line(text.substr(start, std::min(pos - start, kMaxScoreLine)));
  SkipLineEnd(text, pos);
  return line;
}

// A whole number with an optional sign, clamped to the 32-bit range; nothing for other text.
std::optional<std::int32_t> ParseScore(std::string_view token) {
  bool negative = false;
  if (!token.empty() && (token[0] == '+' || token[0] == '-')) {
    negative = token[0] == '-';
    token.remove_prefix(1);
  }
  if (token.empty()) return std::nullopt;
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t value = 0;
  for (const char ch : token) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = std::min(value * 10 + (ch - '0'), kLimit);  // saturates, so no digit count overflows
  }
  if (negative) return static_cast<std::int32_t>(-value);
  return static_cast<std::int32_t>(std::min(value, kLimit - 1));
}

// Reads an integer after blanks and line breaks and drops the rest of its line.
std::optional<std::int32_t> ReadScoreLine(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  const std::size_t start = pos;
  while (pos < text.size() && !IsBlank(text[pos])) ++pos;
  const std::string_view token = text.substr(start, pos - start);
  while (pos < text.size() && !IsLineEnd(text[pos])) ++pos;
  SkipLineEnd(text, pos);
  return ParseScore(token);
}

}  // namespace

ScoreTable ReadScoreTable(std::string_view text) {
  ScoreTable table{};
  std::size_t pos = 0;
  for (int row = 0; row < ScoreRows && pos < text.size(); ++row) {
    std::string name = NextLine(text, pos);
    const std::optional<std::int32_t> score = ReadScoreLine(text, pos);
    // A row whose score is not a number stays empty.
    if (score) table[row] = {std::move(name), *score};
  }
  return table;
}

ScoreTable ReadScoreFile(const std::string& path, int* error) {
  std::string text;
  const int failed = ReadRegularFile(path, kMaxScoreFileBytes, text);
  if (error) *error = failed;
  if (failed != 0) return ScoreTable{};
  return ReadScoreTable(text);
}

std::optional<std::string> WriteScoreFile(const ScoreTable& table, const std::string& path) {
  std::string text;
  for (const HiScoreRecord& row : table) {
    text += row.name + "\r\n" + std::to_string(row.score) + "\r\n";
  }
  if (const int error = ReplaceFileContent(path, text)) {
    return "Unable to write to " + path + ": " + FileErrorText(error);
  }
  return std::nullopt;
}

}  // namespace vlm
