#include "profiles/player_roster.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace vlm {
namespace {

constexpr const char* kGeneral = "General";
constexpr std::string_view kPrefix = "Player_";

// The highest n of the "Player_n" sections present. Profiles above it read as empty, so a count
// far beyond the file's sections (an edited file) is never walked to its end.
int HighestSection(const IniSnapshot& file) {
  int highest = 0;
  for (const auto& name : file.SectionNames()) {
    if (name.size() <= kPrefix.size()) continue;
    bool prefixed = true;
    for (std::size_t i = 0; i < kPrefix.size(); ++i) {
      prefixed = prefixed && std::tolower(static_cast<unsigned char>(name[i])) ==
                                 std::tolower(static_cast<unsigned char>(kPrefix[i]));
    }
    int n = 0;
    const char* digits = name.data() + kPrefix.size();
    const auto [end, ec] = std::from_chars(digits, name.data() + name.size(), n);
    if (prefixed && ec == std::errc() && end == name.data() + name.size()) {
      highest = std::max(highest, n);
    }
  }
  return highest;
}

// The profiles worth reading: 1 .. min(count, highest section present).
int Readable(const IniSnapshot& file, int count) {
  return std::min(count, HighestSection(file));
}

std::string Section(int n) {
  return std::string(kPrefix) + std::to_string(n);
}

std::string NameOf(const IniSnapshot& file, int n) {
  return file.ReadString(Section(n), "Name", "");
}

// The number of the first profile named `name`, or 0.
int Find(const IniSnapshot& file, const std::string& name, int count) {
  const int last = Readable(file, count);
  for (int n = 1; n <= last; ++n) {
    if (NameOf(file, n) == name) return n;
  }
  return 0;
}

}  // namespace

int PlayerRoster::Count() const {
  return file_.ReadInteger(kGeneral, "PlayerCount", 0);
}

std::vector<std::string> PlayerRoster::Names() const {
  const IniSnapshot file = file_.Read();
  const int count = file.ReadInteger(kGeneral, "PlayerCount", 0);
  const int last = Readable(file, count);
  std::vector<std::string> names;
  for (int n = 1; n <= last; ++n) names.push_back(NameOf(file, n));
  return names;
}

std::optional<int> PlayerRoster::PortraitOf(const std::string& name) const {
  const IniSnapshot file = file_.Read();
  const int n = Find(file, name, file.ReadInteger(kGeneral, "PlayerCount", 0));
  if (n == 0) return std::nullopt;
  return file.ReadInteger(Section(n), "Image", 0);
}

bool PlayerRoster::Add(const std::string& name, int portrait) const {
  const int count = std::max(Count(), 0);
  const std::string section = Section(count + 1);
  return file_.WriteInteger(kGeneral, "PlayerCount", count + 1) &&
         file_.WriteString(section, "Name", name) && file_.WriteInteger(section, "Image", portrait);
}

bool PlayerRoster::Remove(const std::string& name) const {
  const IniSnapshot file = file_.Read();
  const int count = file.ReadInteger(kGeneral, "PlayerCount", 0);
  const int n = Find(file, name, count);
  if (n == 0) return true;  // the file changed behind the caller: nothing of it is lost
  if (!file_.WriteInteger(kGeneral, "PlayerCount", count - 1)) return false;
  const std::string last = Section(count);
  return file_.WriteString(Section(n), "Name", file.ReadString(last, "Name", "")) &&
         file_.WriteInteger(Section(n), "Image", file.ReadInteger(last, "Image", 0));
}

}  // namespace vlm
