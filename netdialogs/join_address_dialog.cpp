#include "netdialogs/join_address_dialog.h"

#include <string>

#include "netdialogs/network_setup.h"
#include "profiles/setup_host.h"
#include "profiles/setup_results.h"
#include "widgets/paint.h"

namespace vlm {

JoinAddressDialog::JoinAddressDialog(SetupHost& host, NetworkSetup& network)
    : Dialog("TdJoinAddress", {(800 - kWidth) / 2, 200, kWidth, kHeight}),
      host_(host),
      network_(network) {
  Add(Title, "LTitle");
  Add(AddressCaption, "LAddress");
  Add(AddressEdit, "EAddress");
  Add(PasswordCaption, "LPass");
  Add(PasswordEdit, "EPass");
  Add(InfoLabel, "LInfo");
  Add(BackButton, "<< Back");
  Add(JoinButton, "Join");
  PasswordEdit.SetPasswordChar('*');
  BackButton.OnClick([this] {
    host_.PlayCue(cue::SoftClick);
    return true;
  });
  JoinButton.OnClick([this] { return JoinClicked(); });
  SetDefaultWidget(&JoinButton);
}

void JoinAddressDialog::Activated() {
  // An address without a port is joined at this game's port, which `--port` may have changed.
  AddressCaption.SetText("Host (name or address, :port if not " +
                         std::to_string(network_.GamePort()) + ")");
  InfoLabel.SetText("");
  busy_ = false;
  SetFocus(&AddressEdit);
  AddressEdit.SelectAll();
}

void JoinAddressDialog::Closing() {
  if (busy_) network_.ForgetJoinAnswers();
  busy_ = false;
}

void JoinAddressDialog::DrawBackground(SDL_Surface* surface) {
  const SDL_Rect& p = Place();
  paint::Gradient(surface, p, style::kStone, style::kStoneDark);
  paint::Frame(surface, p, style::kGold);
  paint::Frame(surface, {p.x + 2, p.y + 2, p.w - 4, p.h - 4}, style::kGoldDark);
}

bool JoinAddressDialog::JoinClicked() {
  host_.PlayCue(cue::SoftClick);
  if (busy_) return false;
  if (AddressEdit.Text().empty()) {
    InfoLabel.SetText("Type the host's name or address");
    return false;
  }
  busy_ = true;
  InfoLabel.SetText(kLooking);
  network_.JoinAddress(AddressEdit.Text(), PasswordEdit.Text(), [this](const std::string& error) {
    busy_ = false;
    if (error.empty()) {
      EndModal(kResultOk);
    } else {
      InfoLabel.SetText(error);
    }
  });
  return false;
}

}  // namespace vlm
