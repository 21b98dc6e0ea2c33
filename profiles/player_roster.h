// The player roster file "players.ini": profiles with a name and a portrait.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "profiles/ini_file.h"

namespace vlm {

// The player profiles in "players.ini": "PlayerCount" in "General" and sections "Player_1" ..
// "Player_N" with "Name" and "Image" (portrait index). Nothing is kept in memory; every call
// reads or writes the file. Names need not be unique: the lowest-numbered profile whose name
// equals the text exactly (case matters) wins every look-up.
class PlayerRoster {
 public:
  explicit PlayerRoster(const std::filesystem::path& exeFolder)
      : file_(exeFolder / "players.ini") {}

  const std::filesystem::path& Path() const { return file_.Path(); }
  bool Exists() const { return file_.Exists(); }

  int Count() const;
  // The names of profiles 1 .. N in file order.
  std::vector<std::string> Names() const;
  std::optional<int> PortraitOf(const std::string& name) const;

  // Appends profile N + 1. False when a write failed; the remaining writes are skipped.
  [[nodiscard]] bool Add(const std::string& name, int portrait) const;
  // The last profile takes the place of the first one named `name`; the count drops by one and
  // the last section stays behind above the count. A name on no profile changes nothing.
  // False when a write failed.
  [[nodiscard]] bool Remove(const std::string& name) const;

 private:
  IniFile file_;
};

}  // namespace vlm
