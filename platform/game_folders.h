// Where the game reads its pictures and keeps its files ("VLM.ini", "players.ini", "st.dat").
//
// A folder that holds the game's executable beside a Media/ folder and can be written (the build
// folder, an unpacked archive) keeps everything as it always did. An installed game reads the
// pictures from its share/velmora/Media/ and keeps the player's files in $XDG_DATA_HOME/velmora
// (~/.local/share/velmora by default), so it never writes into the install prefix or the folder
// it was started from. A read-only folder with Media/ reads its own pictures and keeps the
// player's files in the XDG folder too.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vlm {

struct GameFolders {
  std::filesystem::path data;   // the player's files, with a trailing separator
  std::filesystem::path media;  // the picture collections, with a trailing separator
  bool besideExecutable = false;
};

// What the choice depends on; FindGameFolders fills it from the running process.
struct FolderFacts {
  std::filesystem::path executableFolder;
  // The installed pictures, in the order they are tried: beside the executable's prefix first
  // (a copy installed under any prefix), then the prefix the game was built for.
  std::filesystem::path relativeMedia;
  std::filesystem::path configuredMedia;
  std::string xdgDataHome;  // the environment's value, empty when unset
  std::string home;
};

GameFolders ChooseGameFolders(const FolderFacts& facts);

// The folders of this process.
GameFolders FindGameFolders();

// The folder of the player's files for this process: FindGameFolders().data. Start-up work that
// tidies that folder calls this.
std::filesystem::path GameDataFolder();

// Creates the data folder (and its parents) when it is missing, readable only by its owner as
// the XDG base directory rules ask; returns the reason when it cannot be made.
std::optional<std::string> MakeDataFolder(const GameFolders& folders);

}  // namespace vlm
