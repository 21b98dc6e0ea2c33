#include "profiles/settings.h"

#include "base/ini_file.h"

namespace vlm {
namespace {
constexpr const char* kSection = "General";
}

std::filesystem::path SettingsPath(const std::filesystem::path& exeFolder) {
  return exeFolder / "VLM.ini";
}

LoadedSettings LoadSettings(const std::filesystem::path& exeFolder) {
  const IniDocument file = IniFile(SettingsPath(exeFolder)).Read();  // one read for all keys
  LoadedSettings loaded;
  GameSettings& s = loaded.settings;
  s.Sound = file.ReadBool(kSection, "Sound", true);
  s.FullScreen = file.ReadBool(kSection, "FullScreen", false);
  s.ShowHelp = file.ReadBool(kSection, "ShowHelp", true);
  s.ShowTips = file.ReadBool(kSection, "ShowTips", true);
  s.ISS = file.ReadBool(kSection, "ISS", true);
  loaded.EngineX = file.ReadInteger(kSection, "EngineX", 0);
  loaded.EngineY = file.ReadInteger(kSection, "EngineY", 0);
  s.Expert = file.ReadBool(kSection, "Expert", false);
  return loaded;
}

IniWrite SaveSettingsAtShutdown(const std::filesystem::path& exeFolder, int windowX, int windowY) {
  const IniFile file(SettingsPath(exeFolder));
  IniDocument doc = file.Read();
  doc.Set(kSection, "ShowHelp", "0");
  doc.Set(kSection, "EngineX", std::to_string(windowX));
  doc.Set(kSection, "EngineY", std::to_string(windowY));
  return file.Write(doc);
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
    case SettingKey::Expert:
      return "Expert";
  }
  return "";
}

IniWrite WriteSetting(const std::filesystem::path& exeFolder, SettingKey key, bool value) {
  return IniFile(SettingsPath(exeFolder)).WriteBool(kSection, SettingKeyName(key), value);
}

}  // namespace vlm
