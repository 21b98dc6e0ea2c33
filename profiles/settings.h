// The settings file "VLM.ini": the user settings and the window's place.
#pragma once

#include <filesystem>

#include "base/ini_file.h"

namespace vlm {

// The user settings, read once at start-up and consulted at the moment of use.
struct GameSettings {
  bool Sound = true;
  bool FullScreen = false;
  bool ShowHelp = true;
  bool ShowTips = true;
  bool ISS = true;      // infinite screen scroll
  bool Expert = false;  // single-player duels against the Expert computer instead of the classic
};

// What start-up reads from "VLM.ini": the settings and the main window's stored position.
struct LoadedSettings {
  GameSettings settings;
  int EngineX = 0;
  int EngineY = 0;
};

// "VLM.ini" in the given folder (the executable's folder).
std::filesystem::path SettingsPath(const std::filesystem::path& exeFolder);

// Reads section "General" in the order Sound, FullScreen, ShowHelp, ShowTips, ISS, EngineX,
// EngineY, Expert; absent keys and non-numbers take their defaults. Never fails.
LoadedSettings LoadSettings(const std::filesystem::path& exeFolder);

// The board's first help page at start-up: 0 when ShowHelp is on, -1 (none) when it is off.
inline int InitialHelpPage(const GameSettings& settings) {
  return settings.ShowHelp ? 0 : -1;
}

// Shutdown: writes "ShowHelp" = 0, "EngineX", "EngineY" in that order, in one replace of the file.
// On failure the caller shows UnableToWriteText(SettingsPath(...), error).
[[nodiscard]] IniWrite SaveSettingsAtShutdown(const std::filesystem::path& exeFolder, int windowX,
                                              int windowY);

// The settings the options dialog writes, one key per click.
enum class SettingKey { Sound, FullScreen, ShowTips, ISS, Expert };

const char* SettingKeyName(SettingKey key);

// Writes the one key; false (with the reason) when the file could not be written.
[[nodiscard]] IniWrite WriteSetting(const std::filesystem::path& exeFolder, SettingKey key,
                                    bool value);

}  // namespace vlm
