// Tidying the folder of the player's files at start-up: a copy of the game killed while it saved
// (between writing a file's temporary and renaming it over the file) leaves the temporary for
// ever. Temporaries are named "<file>.<pid>-<count>-<random>.tmp" by ReplaceFileContent, so the
// copy that made one is known: one whose process no longer runs is removed, one of a running
// copy (another game saving at this moment) is left alone.
#pragma once

#include <sys/types.h>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace vlm {

// The process that made `name` (a file name without folder), when it is a temporary of `file`
// in ReplaceFileContent's naming.
std::optional<pid_t> TemporaryOwner(std::string_view name, std::string_view file);

// Removes from `folder` the temporaries of the named files whose process is gone; returns how
// many went. Files of other names, and temporaries of running processes, stay.
int RemoveStaleTemporaries(const std::filesystem::path& folder,
                           std::initializer_list<std::string_view> files = {
                               "VLM.ini", "players.ini", "st.dat"});

}  // namespace vlm
