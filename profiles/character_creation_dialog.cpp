#include "profiles/character_creation_dialog.h"

#include "base/ini_file.h"
#include "media/media_set.h"
#include "profiles/pictures.h"
#include "profiles/player_roster.h"
#include "profiles/setup_host.h"
#include "profiles/setup_results.h"

namespace vlm {

CharacterCreationDialog::CharacterCreationDialog(SetupHost& host)
    : Dialog("TFCharCreate", {280, 180, 240, 240}), host_(host) {
  Add(Backdrop, "Image2");
  Add(NameEdit, "EName");
  Add(PortraitShown, "IPL");
  Add(PortraitArrows, "UpDown1");
  Add(CancelButton, "Cancel");
  Add(CreateButton, "Create");
  PortraitArrows.OnStep([this](int step) { PortraitArrowsStep(step); });
  CreateButton.OnClick([this] { return CreateClicked(); });
  SetDefaultWidget(&CreateButton);  // Enter in the name field creates the profile
  CancelButton.OnClick([this] { return CancelClicked(); });
}

void CharacterCreationDialog::Activated() {
  MoveTo(280, 180);
  portrait_ = 0;
  Backdrop.Show(FindPicture(host_.Media().IL_Units, "new_player"));
  ShowPortrait();
  SetFocus(&NameEdit);
}

void CharacterCreationDialog::ShowPortrait() {
  PortraitShown.Show(PortraitPicture(host_.Media().IL_Players, portrait_));
}

void CharacterCreationDialog::PortraitArrowsStep(int step) {
  const int count = static_cast<int>(host_.Media().IL_Players.Count());
  if (count == 0) return;
  portrait_ = ((portrait_ + step) % count + count) % count;  // wraps at both ends
  ShowPortrait();
  host_.PlayCue(cue::SoftClick);
}

bool CharacterCreationDialog::CreateClicked() {
  if (NameEdit.Text().empty()) return false;
  host_.PlayCue(cue::SoftClick);
  const PlayerRoster roster(host_.ExeFolder());
  if (const IniWrite written = roster.Add(NameEdit.Text(), portrait_); !written) {
    host_.ShowMessage(UnableToWriteText(roster.Path(), written.error));
    return false;
  }
  return true;
}

bool CharacterCreationDialog::CancelClicked() {
  host_.PlayCue(cue::SoftClick);
  return true;
}

}  // namespace vlm
