#include "rules/score_table.h"

#include <charconv>
#include <cstring>
#include <fstream>
#include <istream>

#include "rules/file_replace.h"

namespace vlm {

namespace {

bool IsBlank(int ch) {
  return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

// Reads an integer after blanks and line breaks and drops the rest of its line. Text that is not
// a number gives nothing.
std::optional<std::int32_t> ReadScoreLine(std::istream& in) {
  while (in.peek() != std::char_traits<char>::eof() && IsBlank(in.peek())) in.get();
  std::string token;
  while (in.peek() != std::char_traits<char>::eof() && !IsBlank(in.peek())) {
    token.push_back(static_cast<char>(in.get()));
  }
  std::string rest;
  std::getline(in, rest);
  std::int32_t value = 0;
  const char* end = token.data() + token.size();
  const char* begin = token.data();
  if (!token.empty() && token[0] == '+') ++begin;
  const auto [stop, error] = std::from_chars(begin, end, value);
  if (token.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

ScoreTable ReadScoreTable(std::istream& in) {
  ScoreTable table{};
  for (int row = 0; row < ScoreRows && in.peek() != std::char_traits<char>::eof(); ++row) {
    std::string name;
    std::getline(in, name);
    if (!name.empty() && name.back() == '\r') name.pop_back();
    const std::optional<std::int32_t> score = ReadScoreLine(in);
    // A row whose score is not a number stays empty.
    if (score) table[row] = {name, *score};
  }
  return table;
}

ScoreTable ReadScoreFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return ScoreTable{};
  return ReadScoreTable(in);
}

std::optional<std::string> WriteScoreFile(const ScoreTable& table, const std::string& path) {
  std::string text;
  for (const THiScoreRecord& row : table) {
    text += row.name + "\r\n" + std::to_string(row.score) + "\r\n";
  }
  if (const int error = ReplaceFileContent(path, text)) {
    return "Unable to write to " + path + ": " + std::strerror(error);
  }
  return std::nullopt;
}

}  // namespace vlm
