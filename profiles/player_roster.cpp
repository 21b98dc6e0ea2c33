#include "profiles/player_roster.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "base/regular_file.h"

namespace vlm {
// Reading the roster for the lists: one pass over the file's text, with the ini reader's rules
// (see base/ini_file.h) for the few keys the lists need, so 20,000 profiles open at once.
namespace {

// Spaces, tabs and stray carriage returns around names and values do not count.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view text) {
  std::size_t first = 0, last = text.size();
  while (first < last && IsSpace(text[first])) ++first;
  while (last > first && IsSpace(text[last - 1])) --last;
  return text.substr(first, last - first);
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The value as a read returns it: without one pair of surrounding quotes, cut to the longest
// value a read gives.
std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  return value.substr(0, IniFile::kMaxValueLength);
}

// The keys the lists read, as found on one pass: for every profile section its first "Name" and
// "Image", and the first "PlayerCount" of "General". As with every read of the file, only the
// first header of a section counts (its keys up to the next header) and names match whatever
// their letter case.
struct RosterScan {
  struct Entry {
    bool present = false;
    std::optional<std::string_view> name, image;
  };
  std::string text;
  // [n - 1] for section "Player_n"; numbers far beyond the sections seen so far go to `far`, so a
  // hostile "[Player_9999999]" costs no memory of its own.
  std::vector<Entry> profiles;
  std::unordered_map<long, Entry> far;
  std::optional<std::string_view> count;
  int error = 0;

  // The profile number a section name stands for ("Player_12" is 12; "Player_012" is no profile
  // section), or 0.
  static long ProfileNumber(std::string_view name, long limit) {
    constexpr std::string_view prefix = "player_";
    if (name.size() <= prefix.size() || !SameName(name.substr(0, prefix.size()), prefix)) return 0;
    const std::string_view digits = name.substr(prefix.size());
    if (digits.front() == '0' || digits.size() > 10) return 0;
    long n = 0;
    for (const char c : digits) {
      if (c < '0' || c > '9') return 0;
      n = n * 10 + (c - '0');
    }
    return n <= limit ? n : 0;
  }

  RosterScan(const RosterScan&) = delete;  // its views point into its own text
  RosterScan& operator=(const RosterScan&) = delete;
  explicit RosterScan(const std::filesystem::path& path) {
    bool cut = false;
    const int read = ReadRegularFile(path, IniFile::kMaxFileBytes, text, &cut);
    if (read == ENOENT) return;
    error = read != 0 ? read : cut ? EFBIG : 0;
    if (error != 0) {
      text.clear();
      return;
    }
    std::string_view rest = text;
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
    // A profile beyond the number of lines cannot be in the unbroken run from Player_1.
    const long limit = static_cast<long>(text.size()) + 1;
    enum class In { Other, General, Profile } in = In::Other;
    Entry* entry = nullptr;
    long headers = 0;
    bool generalSeen = false;
    while (!rest.empty()) {
      const auto end = rest.find('\n');
      const std::string_view row = Trim(rest.substr(0, end));
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
      if (row.empty()) continue;
      if (row.front() == '[' && row.find(']') != std::string_view::npos) {
        const std::string_view name = Trim(row.substr(1, row.find(']') - 1));
        in = In::Other;
        if (SameName(name, "General")) {
          if (!generalSeen) in = In::General;
          generalSeen = true;
        } else if (const long n = ProfileNumber(name, limit); n > 0) {
          ++headers;
          entry = Slot(n, headers);
          if (!entry->present) in = In::Profile;
          entry->present = true;
        }
        continue;
      }
      if (in == In::Other || row.front() == ';') continue;
      const auto eq = row.find('=');
      if (eq == std::string_view::npos) continue;
      const std::string_view key = Trim(row.substr(0, eq)), value = Trim(row.substr(eq + 1));
      if (in == In::General) {
        if (!count && SameName(key, "PlayerCount")) count = value;
      } else if (SameName(key, "Name")) {
        if (!entry->name) entry->name = value;
      } else if (SameName(key, "Image")) {
        if (!entry->image) entry->image = value;
      }
    }
  }

  // Where profile n's keys go: its place in the vector, or in `far` when the vector would have to
  // grow far beyond the sections seen (or already holds it there).
  Entry* Slot(long n, long headers) {
    if (const auto it = far.find(n); it != far.end()) return &it->second;
    if (static_cast<std::size_t>(n) > profiles.size()) {
      if (n > 2 * headers + 64) return &far[n];  // stays where it is while the map grows
      profiles.resize(static_cast<std::size_t>(n));
    }
    return &profiles[static_cast<std::size_t>(n - 1)];
  }
  const Entry* At(long n) const {
    if (const auto it = far.find(n); it != far.end()) return &it->second;
    if (static_cast<std::size_t>(n) <= profiles.size())
      return &profiles[static_cast<std::size_t>(n - 1)];
    return nullptr;
  }

  int Count() const {
    int present = 0;
    for (const Entry* e = At(1); e && e->present; e = At(present + 1)) ++present;
    int stored = -1;
    if (!count || !ParseProfileInteger(Unquoted(*count), stored) || stored < 0) return present;
    return std::min(stored, present);
  }
  std::string_view Name(int n) const {
    const Entry& e = *At(n);
    return e.name ? Unquoted(*e.name) : std::string_view();
  }
  int Portrait(int n) const {
    const Entry& e = *At(n);
    int value = 0;
    return e.image && ParseProfileInteger(Trim(Unquoted(*e.image)), value) ? value : 0;
  }
};

}  // namespace

namespace {

constexpr const char* kGeneral = "General";
constexpr const char* kCountKey = "PlayerCount";

std::string Section(int n) {
  return "Player_" + std::to_string(n);
}

// N: the stored count where it is a usable number, bounded by the run of sections present from
// Player_1 on, so neither a huge count nor a lost one can list, hide or overwrite a profile.
int ProfileCount(const IniDocument& file) {
  int present = 0;
  while (file.HasSection(Section(present + 1))) ++present;  // ends: the file has finitely many
  int stored = -1;
  if (!ParseProfileInteger(file.ReadString(kGeneral, kCountKey, ""), stored) || stored < 0)
    return present;
  return std::min(stored, present);
}

std::string NameOf(const IniDocument& file, int n) {
  return file.ReadString(Section(n), "Name", "");
}

// The number of the first profile named `name`, or 0.
int Find(const IniDocument& file, const std::string& name) {
  const int count = ProfileCount(file);
  for (int n = 1; n <= count; ++n) {
    if (NameOf(file, n) == name) return n;
  }
  return 0;
}

}  // namespace

int PlayerRoster::Count() const {
  return RosterScan(file_.Path()).Count();
}

std::vector<PlayerRoster::Profile> PlayerRoster::Profiles() const {
  const RosterScan scan(file_.Path());
  const int count = scan.Count();
  std::vector<Profile> profiles;
  profiles.reserve(static_cast<std::size_t>(count));
  for (int n = 1; n <= count; ++n) {
    const std::string_view name = scan.Name(n);
    if (!name.empty()) profiles.push_back({std::string(name), scan.Portrait(n)});
  }
  return profiles;
}

std::vector<std::string> PlayerRoster::Names() const {
  std::vector<std::string> names;
  for (Profile& profile : Profiles()) names.push_back(std::move(profile.name));
  return names;
}

std::optional<int> PlayerRoster::PortraitOf(const std::string& name) const {
  const RosterScan scan(file_.Path());
  const int count = scan.Count();
  for (int n = 1; n <= count; ++n) {
    if (scan.Name(n) == name) return scan.Portrait(n);
  }
  return std::nullopt;
}

IniWrite PlayerRoster::Add(const std::string& name, int portrait) const {
  IniDocument file = file_.Read();
  if (file.ReadError() != 0) return {file.ReadError()};
  const int count = ProfileCount(file);
  const std::string section = Section(count + 1);
  file.Set(kGeneral, kCountKey, std::to_string(count + 1));
  file.Set(section, "Name", name);
  file.Set(section, "Image", std::to_string(portrait));
  return file_.Write(file);
}

IniWrite PlayerRoster::Remove(const std::string& name) const {
  IniDocument file = file_.Read();
  if (file.ReadError() != 0) return {file.ReadError()};
  const int n = Find(file, name);
  if (n == 0) return {};  // the file changed behind the caller: nothing of it is lost
  const int count = ProfileCount(file);
  const std::string last = Section(count);
  const std::string lastName = file.ReadString(last, "Name", "");
  const int lastImage = file.ReadInteger(last, "Image", 0);
  file.Set(kGeneral, kCountKey, std::to_string(count - 1));
  if (n != count) {
    file.Set(Section(n), "Name", lastName);
    file.Set(Section(n), "Image", std::to_string(lastImage));
  }
  // The last section goes too: a file whose count is lost later is read as the sections present,
  // and the removed profile (or a second copy of the one moved) must not come back then.
  file.RemoveSection(last);
  return file_.Write(file);
}

}  // namespace vlm
