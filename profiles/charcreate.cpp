#include "profiles/charcreate.h"

#include "profiles/ini_file.h"
#include "profiles/pictures.h"
#include "profiles/player_roster.h"
#include "profiles/setup_host.h"
#include "profiles/setup_results.h"
#include "media/media_set.h"

namespace vlm {

TFCharCreate::TFCharCreate(SetupHost& host)
    : Dialog("TFCharCreate", {280, 180, 240, 240}), host_(host) {
  Add(Image2);
  Add(EName);
  Add(IPL);
  Add(UpDown1);
  Add(BCancel);
  Add(BCreate);
  UpDown1.OnStep([this](int step) { UpDown1ChangingEx(step); });
  BCreate.OnClick([this] { return BCreateClick(); });
  BCancel.OnClick([this] { return BCancelClick(); });
}

void TFCharCreate::FormActivate() {
  MoveTo(280, 180);
  portrait_ = 0;
  Image2.Show(FindPicture(host_.Media().IL_Units, "new_player"));
  ShowPortrait();
  SetFocus(&EName);
}

void TFCharCreate::ShowPortrait() {
  IPL.Show(PortraitPicture(host_.Media().IL_Players, portrait_));
}

void TFCharCreate::UpDown1ChangingEx(int step) {
  const int count = static_cast<int>(host_.Media().IL_Players.Count());
  if (count == 0) return;
  portrait_ = ((portrait_ + step) % count + count) % count;  // wraps at both ends
  ShowPortrait();
  host_.PlayCue(cue::SoftClick);
}

bool TFCharCreate::BCreateClick() {
  if (EName.Text().empty()) return false;
  host_.PlayCue(cue::SoftClick);
  const PlayerRoster roster(host_.ExeFolder());
  if (!roster.Add(EName.Text(), portrait_)) {
    host_.ShowMessage(UnableToWriteText(roster.Path()));
    return false;
  }
  return true;
}

bool TFCharCreate::BCancelClick() {
  host_.PlayCue(cue::SoftClick);
  return true;
}

}  // namespace vlm
