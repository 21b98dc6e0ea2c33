#include "profiles/dlgOptions.h"

#include "profiles/ini_file.h"
#include "profiles/pictures.h"
#include "profiles/settings.h"
#include "profiles/setup_host.h"
#include "profiles/setup_results.h"
#include "media/media_set.h"

namespace vlm {

TdOptions::TdOptions(SetupHost& host) : Dialog("TdOptions", {280, 180, 240, 240}), host_(host) {
  Add(Image1);
  Add(cbFullscreen);
  Add(cbSound);
  Add(cbTooltips);
  Add(cbISS);
  Add(BOK);
  for (FlatCheckBox* box : {&cbFullscreen, &cbSound, &cbTooltips, &cbISS}) {
    box->SetKlikPlayer([this] { host_.PlayKlik(); });
  }
  cbFullscreen.OnClick([this] { cbFullscreenClick(); });
  cbSound.OnClick([this] { cbSoundClick(); });
  cbTooltips.OnClick([this] { FlipAndWrite(host_.Settings().ShowTips, SettingKey::ShowTips); });
  cbISS.OnClick([this] { FlipAndWrite(host_.Settings().ISS, SettingKey::ISS); });
  BOK.OnClick([this] {
    host_.PlayCue(cue::SoftClick);
    return true;
  });
}

void TdOptions::FormActivate() {
  MoveTo(280, 180);
  const char* background = host_.ScreenState() == kBoardScreen ? "game_options" : "options";
  Image1.Show(FindPicture(host_.Media().IL_Units, background));
  const GameSettings& settings = host_.Settings();
  SetClickSounds(settings.Sound);
  cbFullscreen.SetChecked(settings.FullScreen);
  cbSound.SetChecked(settings.Sound);
  cbTooltips.SetChecked(settings.ShowTips);
  cbISS.SetChecked(settings.ISS);
}

void TdOptions::SetClickSounds(bool on) {
  for (FlatCheckBox* box : {&cbFullscreen, &cbSound, &cbTooltips, &cbISS}) box->SetClickSound(on);
}

bool TdOptions::Write(SettingKey key, bool value) {
  if (WriteSetting(host_.ExeFolder(), key, value)) return true;
  host_.ShowMessage(UnableToWriteText(SettingsPath(host_.ExeFolder())));
  return false;
}

bool TdOptions::FlipAndWrite(bool& setting, SettingKey key) {
  setting = !setting;
  return Write(key, setting);
}

void TdOptions::cbFullscreenClick() {
  host_.ToggleFullScreen();
  if (!Write(SettingKey::FullScreen, host_.Settings().FullScreen)) return;
  MoveTo(280, 180);  // the surface keeps its size: the dialog stays centred over it
}

void TdOptions::cbSoundClick() {
  if (!FlipAndWrite(host_.Settings().Sound, SettingKey::Sound)) return;
  SetClickSounds(host_.Settings().Sound);
}

}  // namespace vlm
