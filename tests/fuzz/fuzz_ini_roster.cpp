// The ini reader and every roster operation on whatever "players.ini" holds: nothing crashes, and
// a profile that can be added is listed right after the profiles that were there.
#include <cstddef>
#include <cstdint>

#include "profiles/player_roster.h"
#include "tests/fuzz/fuzz_dir.h"

using vlm::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  vlm::fuzz::WriteInput("players.ini", input);
  const vlm::PlayerRoster roster(vlm::fuzz::FuzzDir());
  const vlm::IniDocument doc = vlm::IniFile(roster.Path()).Read();
  for (const std::string& section : doc.SectionNames()) {
    (void)doc.ReadString(section, "Name", "");
    (void)doc.ReadInteger(section, "Image", 0);
  }
  const std::vector<std::string> before = roster.Names();
  const int count = roster.Count();
  Check(count >= 0 && static_cast<std::size_t>(count) >= before.size(), "count covers the names");
  if (!before.empty()) (void)roster.PortraitOf(before.front());

  if (!roster.Add("Fuzz", 3)) return 0;
  std::vector<std::string> expected = before;
  expected.push_back("Fuzz");
  Check(roster.Names() == expected, "Add appends after the profiles listed before");
  Check(roster.Count() == count + 1, "Add raises the count by one");

  const std::string removed = before.empty() ? "Fuzz" : before.front();
  if (!roster.Remove(removed)) return 0;
  Check(roster.Count() == count, "Remove lowers the count by one");
  Check(roster.Names().size() + 1 == expected.size(), "Remove takes one name away");
  return 0;
}
