#include "profiles/options_dialog.h"

#include "base/ini_file.h"
#include "media/media_set.h"
#include "profiles/pictures.h"
#include "profiles/screen_codes.h"
#include "profiles/settings.h"
#include "profiles/setup_host.h"
#include "profiles/setup_results.h"

namespace vlm {

OptionsDialog::OptionsDialog(SetupHost& host)
    : Dialog("TdOptions", {280, 180, 240, 240}), host_(host) {
  Add(Backdrop, "Image1");
  Add(FullScreenBox, "cbFullscreen");
  Add(SoundBox, "cbSound");
  Add(TooltipsBox, "cbTooltips");
  Add(EndlessScrollBox, "cbISS");
  Add(ExpertBox, "cbExpert");
  Add(OkButton, "OK");
  for (FlatCheckBox* box :
       {&FullScreenBox, &SoundBox, &TooltipsBox, &EndlessScrollBox, &ExpertBox}) {
    box->SetKlikPlayer([this] { host_.PlayKlik(); });
  }
  FullScreenBox.OnClick([this] { FullScreenBoxClicked(); });
  SoundBox.OnClick([this] { SoundBoxClicked(); });
  TooltipsBox.OnClick([this] { FlipAndWrite(host_.Settings().ShowTips, SettingKey::ShowTips); });
  EndlessScrollBox.OnClick([this] { FlipAndWrite(host_.Settings().ISS, SettingKey::ISS); });
  ExpertBox.OnClick([this] { FlipAndWrite(host_.Settings().Expert, SettingKey::Expert); });
  OkButton.OnClick([this] {
    host_.PlayCue(cue::SoftClick);
    return true;
  });
}

void OptionsDialog::Activated() {
  MoveTo(280, 180);
  const char* background = host_.ScreenState() == Screen::Board ? "game_options" : "options";
  Backdrop.Show(FindPicture(host_.Media().IL_Units, background));
  const GameSettings& settings = host_.Settings();
  SetClickSounds(settings.Sound);
  FullScreenBox.SetChecked(settings.FullScreen);
  SoundBox.SetChecked(settings.Sound);
  TooltipsBox.SetChecked(settings.ShowTips);
  EndlessScrollBox.SetChecked(settings.ISS);
  ExpertBox.SetChecked(settings.Expert);
}

void OptionsDialog::SetClickSounds(bool on) {
  for (FlatCheckBox* box : {&FullScreenBox, &SoundBox, &TooltipsBox, &EndlessScrollBox, &ExpertBox})
    box->SetClickSound(on);
}

bool OptionsDialog::Write(SettingKey key, bool value) {
  const IniWrite written = WriteSetting(host_.ExeFolder(), key, value);
  if (written) return true;
  host_.ShowMessage(UnableToWriteText(SettingsPath(host_.ExeFolder()), written.error));
  return false;
}

bool OptionsDialog::FlipAndWrite(bool& setting, SettingKey key) {
  setting = !setting;
  return Write(key, setting);
}

void OptionsDialog::FullScreenBoxClicked() {
  host_.ToggleFullScreen();
  if (!Write(SettingKey::FullScreen, host_.Settings().FullScreen)) return;
  MoveTo(280, 180);  // the surface keeps its size: the dialog stays centred over it
}

void OptionsDialog::SoundBoxClicked() {
  if (!FlipAndWrite(host_.Settings().Sound, SettingKey::Sound)) return;
  SetClickSounds(host_.Settings().Sound);
}

}  // namespace vlm
