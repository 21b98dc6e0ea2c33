#include "base/ini_file.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/file_replace.h"
#include "base/regular_file.h"

namespace vlm {
namespace {

// A stray carriage return counts as a space: a file whose lines end in "\r\r\n", or that mixes
// line ends, would otherwise read differently once rewritten with one kind of line end.
constexpr std::string_view kSpaces = " \t\r";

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

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Reads the whole file: its lines (without their line ends), how it ended them and whether it
// began with a byte-order mark. A missing file has no lines; one that cannot be read has none
// and its error.
void LoadLines(const std::filesystem::path& path, std::vector<std::string>& rows, bool& crlf,
               bool& bom, int& readError) {
  std::string text;
  bool cut = false;
  const int error = ReadRegularFile(path, IniFile::kMaxFileBytes, text, &cut);
  if (error == ENOENT) return;
  readError = error != 0 ? error : cut ? EFBIG : 0;
  if (readError != 0) return;
  std::string_view rest = text;
  if (rest.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    bom = true;
    rest.remove_prefix(kByteOrderMark.size());
  }
  bool first = true;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    std::string_view row = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (!row.empty() && row.back() == '\r') {
      row.remove_suffix(1);
      if (first) crlf = true;
    }
    first = false;
    rows.emplace_back(row);
  }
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

std::string FullPath(const std::filesystem::path& path) {
  std::error_code ec;
  auto full = std::filesystem::absolute(path, ec);
  return (ec ? path : full).string();
}

std::string UnableToWriteText(const std::filesystem::path& path, int error) {
  std::string text = "Unable to write to " + FullPath(path);
  if (error != 0) text += ": " + FileErrorText(error);
  return text;
}

std::string UnableToReadText(const std::filesystem::path& path, int error) {
  return "Unable to read " + FullPath(path) + ": " + FileErrorText(error);
}

bool IniFile::Exists() const {
  std::error_code ec;
  return std::filesystem::is_regular_file(path_, ec);
}

void IniDocument::IndexSections() {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (const auto name = SectionName(rows_[i])) sectionRows_.try_emplace(Lowered(*name), i);
  }
}

std::string IniDocument::ReadString(std::string_view section, std::string_view key,
                                    std::string_view fallback) const {
  const auto header = sectionRows_.find(Lowered(section));
  if (header == sectionRows_.end()) return std::string(fallback);
  const auto place = Find(rows_, section, key, header->second);
  if (!place.key) return std::string(fallback);
  return Unquoted(KeyValue(rows_[*place.key])->second);
}

int IniDocument::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
  const auto text = ReadString(section, key, "");
  int value = fallback;
  return ParseProfileInteger(Trim(text), value) ? value : fallback;
}

bool IniDocument::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

bool IniDocument::HasKey(std::string_view section, std::string_view key) const {
  const auto header = sectionRows_.find(Lowered(section));
  return header != sectionRows_.end() && Find(rows_, section, key, header->second).key.has_value();
}

bool IniDocument::HasSection(std::string_view section) const {
  return sectionRows_.count(Lowered(section)) > 0;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string row = std::string(Trim(key)) + "=" + StoredForm(value);
  const auto header = sectionRows_.find(Lowered(section));
  const auto place =
      header == sectionRows_.end() ? Place{} : Find(rows_, section, key, header->second);
  if (place.key) {
    rows_[*place.key] = row;
    return;
  }
  if (place.section) {
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(place.sectionEnd), row);
  } else {
    rows_.push_back("[" + std::string(Trim(section)) + "]");
    rows_.push_back(row);
  }
  sectionRows_.clear();
  IndexSections();  // the rows below the new one moved
}

bool IniDocument::RemoveSection(std::string_view section) {
  if (!HasSection(section)) return false;
  std::vector<std::string> kept;
  kept.reserve(rows_.size());
  bool inside = false;
  for (std::string& row : rows_) {
    if (const auto name = SectionName(row)) inside = SameName(*name, section);
    if (!inside) kept.push_back(std::move(row));
  }
  rows_.swap(kept);
  sectionRows_.clear();
  IndexSections();
  return true;
}

std::vector<std::string> IniDocument::SectionNames() const {
  std::vector<std::string> names;
  for (const auto& row : rows_) {
    if (const auto name = SectionName(row)) names.emplace_back(*name);
  }
  return names;
}

IniDocument IniFile::Read() const {
  IniDocument doc;
  LoadLines(path_, doc.rows_, doc.crlf_, doc.bom_, doc.readError_);
  doc.IndexSections();
  return doc;
}

IniWrite IniFile::Write(const IniDocument& doc, FileReaders readers) const {
  if (doc.readError_ != 0) return {doc.readError_};  // never replace a file we could not read
  const std::string_view end = doc.crlf_ ? "\r\n" : "\n";
  std::string content(doc.bom_ ? kByteOrderMark : "");
  for (const auto& r : doc.rows_) {
    content += r;
    content += end;
  }
  return {ReplaceFileContent(path_, content, readers)};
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

IniWrite IniFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) const {
  IniDocument doc = Read();
  doc.Set(section, key, value);
  return Write(doc);
}

IniWrite IniFile::WriteInteger(std::string_view section, std::string_view key, int value) const {
  return WriteString(section, key, std::to_string(value));
}

IniWrite IniFile::WriteBool(std::string_view section, std::string_view key, bool value) const {
  return WriteString(section, key, value ? "1" : "0");
}

}  // namespace vlm
