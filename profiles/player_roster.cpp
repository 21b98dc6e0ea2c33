#include "profiles/player_roster.h"

#include <algorithm>

namespace vlm {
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
  return ProfileCount(file_.Read());
}

std::vector<PlayerRoster::Profile> PlayerRoster::Profiles() const {
  const IniDocument file = file_.Read();
  const int count = ProfileCount(file);
  std::vector<Profile> profiles;
  for (int n = 1; n <= count; ++n) {
    std::string name = NameOf(file, n);
    if (!name.empty())
      profiles.push_back({std::move(name), file.ReadInteger(Section(n), "Image", 0)});
  }
  return profiles;
}

std::vector<std::string> PlayerRoster::Names() const {
  std::vector<std::string> names;
  for (Profile& profile : Profiles()) names.push_back(std::move(profile.name));
  return names;
}

std::optional<int> PlayerRoster::PortraitOf(const std::string& name) const {
  const IniDocument file = file_.Read();
  const int n = Find(file, name);
  if (n == 0) return std::nullopt;
  return file.ReadInteger(Section(n), "Image", 0);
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
  file.Set(Section(n), "Name", lastName);
  file.Set(Section(n), "Image", std::to_string(lastImage));
  return file_.Write(file);
}

}  // namespace vlm
