#include "profiles/settings.h"

#include "profiles/ini_file.h"

namespace vlm {
namespace {
constexpr const char* kSection = "General";
}

std::filesystem::path SettingsPath(const std::filesystem::path& exeFolder) {
  return exeFolder / "VLM.ini";
}

LoadedSettings LoadSettings(const std::filesystem::path& exeFolder) {
  const IniSnapshot file = IniFile(SettingsPath(exeFolder)).Read();  // one read for all keys
  LoadedSettings loaded;
  GameSettings& s = loaded.settings;
  s.Sound = file.ReadBool(kSection, "Sound", true);
  s.FullScreen = file.ReadBool(kSection, "FullScreen", false);
  s.ShowHelp = file.ReadBool(kSection, "ShowHelp", true);
  s.ShowTips = file.ReadBool(kSection, "ShowTips", true);
  s.ISS = file.ReadBool(kSection, "ISS", true);
  loaded.EngineX = file.ReadInteger(kSection, "EngineX", 0);
  loaded.EngineY = file.ReadInteger(kSection, "EngineY", 0);
  return loaded;
}

bool SaveSettingsAtShutdown(const std::filesystem::path& exeFolder, int windowX, int windowY) {
  const IniFile file(SettingsPath(exeFolder));
  return file.WriteBool(kSection, "ShowHelp", false) &&
         file.WriteInteger(kSection, "EngineX", windowX) &&
         file.WriteInteger(kSection, "EngineY", windowY);
}

const char* SettingKeyName(SettingKey key) {
  switch (key) {
    case SettingKey::Sound:
      return "Sound";
    case SettingKey::FullScreen:
      return "FullScreen";
    case SettingKey::ShowTips:
      return "ShowTips";
    case SettingKey::ISS:
      return "ISS";
  }
  return "";
}

bool WriteSetting(const std::filesystem::path& exeFolder, SettingKey key, bool value) {
  return IniFile(SettingsPath(exeFolder)).WriteBool(kSection, SettingKeyName(key), value);
}

}  // namespace vlm
