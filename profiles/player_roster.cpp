#include "profiles/player_roster.h"

#include <algorithm>

namespace vlm {
namespace {
constexpr const char* kGeneral = "General";
}

int PlayerRoster::Count() const {
  return file_.ReadInteger(kGeneral, "PlayerCount", 0);
}

std::vector<std::string> PlayerRoster::Names() const {
  std::vector<std::string> names;
  const int count = Count();
  for (int n = 1; n <= count; ++n) names.push_back(file_.ReadString(Section(n), "Name", ""));
  return names;
}

int PlayerRoster::Find(const std::string& name, int count) const {
  for (int n = 1; n <= count; ++n) {
    if (file_.ReadString(Section(n), "Name", "") == name) return n;
  }
  return 0;
}

std::optional<int> PlayerRoster::PortraitOf(const std::string& name) const {
  const int n = Find(name, Count());
  if (n == 0) return std::nullopt;
  return file_.ReadInteger(Section(n), "Image", 0);
}

bool PlayerRoster::Add(const std::string& name, int portrait) const {
  const int count = std::max(Count(), 0);
  const std::string section = Section(count + 1);
  return file_.WriteInteger(kGeneral, "PlayerCount", count + 1) &&
         file_.WriteString(section, "Name", name) && file_.WriteInteger(section, "Image", portrait);
}

bool PlayerRoster::Remove(const std::string& name) const {
  const int count = Count();
  const int n = Find(name, count);
  if (n == 0) return true;  // the file changed behind the caller: nothing of it is lost
  if (!file_.WriteInteger(kGeneral, "PlayerCount", count - 1)) return false;
  const std::string last = Section(count);
  const std::string lastName = file_.ReadString(last, "Name", "");
  const int lastImage = file_.ReadInteger(last, "Image", 0);
  return file_.WriteString(Section(n), "Name", lastName) &&
         file_.WriteInteger(Section(n), "Image", lastImage);
}

}  // namespace vlm
