// The player roster file "players.ini": profiles with a name and a portrait.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/ini_file.h"

namespace vlm {

// The player profiles in "players.ini": "PlayerCount" in "General" and sections "Player_1" ..
// "Player_N" with "Name" and "Image" (portrait index). Nothing is kept in memory; every call
// reads the file, and every change is one whole-file replace. Names need not be unique: the
// lowest-numbered profile whose name equals the text exactly (case matters) wins every look-up.
//
// The profiles are the sections that exist: N is "PlayerCount" where it is a number of 0 or more,
// but never more than the sections "Player_1", "Player_2", ... present one after the other; a
// count that cannot be read (missing, negative, no number) is that run of sections. Sections above
// N are leftovers of removals and are reused by the next Add.
class PlayerRoster {
 public:
  struct Profile {
    std::string name;
    int portrait = 0;
  };

  explicit PlayerRoster(const std::filesystem::path& exeFolder)
      : file_(exeFolder / "players.ini") {}

  const std::filesystem::path& Path() const { return file_.Path(); }
  bool Exists() const { return file_.Exists(); }
  // 0, or why an existing file cannot be read (FileErrorText); it is then never written.
  int ReadError() const { return file_.Read().ReadError(); }

  int Count() const;
  // The names of profiles 1 .. N in file order; a profile without a name is left out.
  std::vector<std::string> Names() const;
  // The same profiles with their portraits, from one read of the file.
  std::vector<Profile> Profiles() const;
  std::optional<int> PortraitOf(const std::string& name) const;

  // Appends profile N + 1 and sets the count to it, in one write.
  [[nodiscard]] IniWrite Add(const std::string& name, int portrait) const;
  // The last profile takes the place of the first one named `name` and the count drops by one,
  // in one write; the last section stays behind above the count. A name on no profile changes
  // nothing.
  [[nodiscard]] IniWrite Remove(const std::string& name) const;

 private:
  IniFile file_;
};

}  // namespace vlm
