#include "platform/game_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace vlm {

namespace {

namespace fs = std::filesystem;

fs::path WithSeparator(fs::path folder) {
  folder = folder.lexically_normal();
  if (!folder.empty() && !folder.string().ends_with('/')) folder += '/';
  return folder;
}

bool IsFolder(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// The XDG rules: an unset, empty or relative XDG_DATA_HOME means ~/.local/share.
fs::path UserDataHome(const FolderFacts& facts) {
  if (!facts.xdgDataHome.empty() && fs::path(facts.xdgDataHome).is_absolute())
    return facts.xdgDataHome;
  if (facts.home.empty()) return {};
  return fs::path(facts.home) / ".local" / "share";
}

fs::path ExecutableFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return fs::current_path(ec);
  return exe.parent_path();
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return {};
}

}  // namespace

GameFolders ChooseGameFolders(const FolderFacts& facts) {
  const fs::path beside = facts.executableFolder / "Media";
  if (IsFolder(beside) && access(facts.executableFolder.c_str(), W_OK) == 0)
    return {WithSeparator(facts.executableFolder), WithSeparator(beside), true};
  GameFolders folders;
  // A folder of its own that cannot be written (an archive unpacked read-only) still has the
  // pictures to go with the program.
  if (IsFolder(beside))
    folders.media = WithSeparator(beside);
  else if (IsFolder(facts.relativeMedia) || !IsFolder(facts.configuredMedia))
    folders.media = WithSeparator(facts.relativeMedia);
  else
    folders.media = WithSeparator(facts.configuredMedia);
  if (const fs::path dataHome = UserDataHome(facts); !dataHome.empty())
    folders.data = WithSeparator(dataHome / "velmora");
  return folders;
}

GameFolders FindGameFolders() {
  FolderFacts facts;
  facts.executableFolder = ExecutableFolder();
  facts.relativeMedia = facts.executableFolder / VELMORA_DATA_FROM_BIN / "Media";
  facts.configuredMedia = fs::path(VELMORA_DATA_DIR) / "Media";
  if (const char* xdg = std::getenv("XDG_DATA_HOME")) facts.xdgDataHome = xdg;
  facts.home = HomeFolder();
  return ChooseGameFolders(facts);
}

fs::path GameDataFolder() {
  return FindGameFolders().data;
}

std::optional<std::string> MakeDataFolder(const GameFolders& folders) {
  if (folders.data.empty())
    return std::string("No folder for the game's files: neither XDG_DATA_HOME nor HOME is set.");
  if (IsFolder(folders.data)) return std::nullopt;
  // Each missing folder on the way is made private to the player, as the XDG rules ask.
  fs::path made;
  for (const fs::path& part : folders.data.parent_path()) {
    made /= part;
    if (IsFolder(made)) continue;
    if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
      return "Cannot create the folder \"" + made.string() + "\": " + std::strerror(errno) + ".";
  }
  if (!IsFolder(folders.data))
    return "Cannot create the folder \"" + folders.data.string() + "\": not a folder.";
  return std::nullopt;
}

}  // namespace vlm
