#include "profiles/ini_file.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "rules/file_replace.h"

namespace vlm {
namespace {

constexpr std::string_view kSpaces = " \t";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kSpaces);
  return text.substr(first, last - first + 1);
}

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

std::string Lowered(std::string_view name) {
  std::string lowered(name);
  for (char& c : lowered) c = Lower(c);
  return lowered;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// The file as lines (without their line ends), plus how it ended its lines.
struct Lines {
  std::vector<std::string> rows;
  bool crlf = false;
};

// Reads the whole file; nullopt when it exists but cannot be read. A missing file is empty.
std::optional<Lines> LoadLines(const std::filesystem::path& path) {
  Lines lines;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return lines;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string row;
  bool first = true;
  while (std::getline(in, row)) {
    if (!row.empty() && row.back() == '\r') {
      row.pop_back();
      if (first) lines.crlf = true;
    }
    first = false;
    lines.rows.push_back(std::move(row));
  }
  if (in.bad()) return std::nullopt;
  return lines;
}

std::optional<std::string_view> SectionName(std::string_view row) {
  const auto text = Trim(row);
  if (text.empty() || text.front() != '[') return std::nullopt;
  const auto close = text.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(text.substr(1, close - 1));
}

// Splits "Key=Value" into its trimmed parts; nullopt for other lines (comments, blanks).
std::optional<std::pair<std::string_view, std::string_view>> KeyValue(std::string_view row) {
  const auto text = Trim(row);
  if (text.empty() || text.front() == ';') return std::nullopt;
  const auto eq = text.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return std::pair{Trim(text.substr(0, eq)), Trim(text.substr(eq + 1))};
}

// Where a key lives: the section header's row and the key's row, each when present.
struct Place {
  std::optional<std::size_t> section;
  std::optional<std::size_t> key;
  std::size_t sectionEnd = 0;  // one past the section's last non-blank row
};

// Searches from row `from` on (a section header known to come no earlier).
Place Find(const std::vector<std::string>& rows, std::string_view section, std::string_view key,
           std::size_t from = 0) {
  Place place;
  for (std::size_t i = from; i < rows.size(); ++i) {
    const auto name = SectionName(rows[i]);
    if (!place.section) {
      if (name && SameName(*name, section)) {
        place.section = i;
        place.sectionEnd = i + 1;
      }
      continue;
    }
    if (name) break;  // the next section starts
    if (!Trim(rows[i]).empty()) place.sectionEnd = i + 1;
    const auto kv = KeyValue(rows[i]);
    if (kv && SameName(kv->first, key)) {
      place.key = i;
      return place;
    }
  }
  return place;
}

// A value that would lose characters on the way back (surrounding spaces, which a read trims,
// or surrounding quotes, which a read strips) is stored inside one pair of double quotes.
std::string StoredForm(std::string_view value) {
  std::string clean(value);
  for (char& c : clean) {
    if (c == '\r' || c == '\n') c = ' ';  // a line break would split the file's line
  }
  const bool needsQuotes =
      !clean.empty() && (Trim(clean).size() != clean.size() ||
                         (clean.size() >= 2 && clean.front() == '"' && clean.back() == '"'));
  return needsQuotes ? '"' + clean + '"' : clean;
}

std::string Unquoted(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value.substr(0, IniFile::kMaxValueLength));
}

}  // namespace

bool ParseProfileInteger(std::string_view text, int& out) {
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    std::uint32_t value = 0;
    const auto digits = text.substr(2);
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (ec != std::errc() || end != digits.data() + digits.size()) return false;
    out = static_cast<std::int32_t>(value);
    return true;
  }
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) return false;
  }
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

std::string UnableToWriteText(const std::filesystem::path& path) {
  std::error_code ec;
  auto full = std::filesystem::absolute(path, ec);
  return "Unable to write to " + (ec ? path : full).string();
}

bool IniFile::Exists() const {
  std::error_code ec;
  return std::filesystem::is_regular_file(path_, ec);
}

void IniSnapshot::IndexSections() {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (const auto name = SectionName(rows_[i])) sectionRows_.try_emplace(Lowered(*name), i);
  }
}

std::string IniSnapshot::ReadString(std::string_view section, std::string_view key,
                                    std::string_view fallback) const {
  const auto header = sectionRows_.find(Lowered(section));
  if (header == sectionRows_.end()) return std::string(fallback);
  const auto place = Find(rows_, section, key, header->second);
  if (!place.key) return std::string(fallback);
  return Unquoted(KeyValue(rows_[*place.key])->second);
}

int IniSnapshot::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
  const auto text = ReadString(section, key, "");
  int value = fallback;
  return ParseProfileInteger(Trim(text), value) ? value : fallback;
}

bool IniSnapshot::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

std::vector<std::string> IniSnapshot::SectionNames() const {
  std::vector<std::string> names;
  for (const auto& row : rows_) {
    if (const auto name = SectionName(row)) names.emplace_back(*name);
  }
  return names;
}

IniSnapshot IniFile::Read() const {
  IniSnapshot snapshot;
  if (auto lines = LoadLines(path_)) snapshot.rows_ = std::move(lines->rows);
  snapshot.IndexSections();
  return snapshot;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  return Read().ReadString(section, key, fallback);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
  return Read().ReadInteger(section, key, fallback);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  return Read().ReadBool(section, key, fallback);
}

bool IniFile::WriteString(std::string_view section, std::string_view key,
                          std::string_view value) const {
  auto lines = LoadLines(path_);
  if (!lines) return false;  // never replace a file we could not read
  const std::string row = std::string(Trim(key)) + "=" + StoredForm(value);
  const auto place = Find(lines->rows, section, key);
  if (place.key) {
    lines->rows[*place.key] = row;
  } else if (place.section) {
    lines->rows.insert(lines->rows.begin() + static_cast<std::ptrdiff_t>(place.sectionEnd), row);
  } else {
    lines->rows.push_back("[" + std::string(Trim(section)) + "]");
    lines->rows.push_back(row);
  }
  const std::string_view end = lines->crlf ? "\r\n" : "\n";
  std::string content;
  for (const auto& r : lines->rows) {
    content += r;
    content += end;
  }
  return ReplaceFileContent(path_, content) == 0;
}

bool IniFile::WriteInteger(std::string_view section, std::string_view key, int value) const {
  return WriteString(section, key, std::to_string(value));
}

bool IniFile::WriteBool(std::string_view section, std::string_view key, bool value) const {
  return WriteString(section, key, value ? "1" : "0");
}

}  // namespace vlm
