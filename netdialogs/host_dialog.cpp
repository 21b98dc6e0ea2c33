#include "netdialogs/host_dialog.h"

#include "media/media_set.h"
#include "netdialogs/network_setup.h"
#include "profiles/pictures.h"
#include "profiles/setup_host.h"
#include "profiles/setup_results.h"
#include "rules/match.h"

namespace vlm {

HostDialog::HostDialog(SetupHost& host, NetworkSetup& network)
    : Dialog("TdHostJoin", {310, 210, 180, 180}), host_(host), network_(network) {
  Add(Backdrop, "Image1");
  Add(SessionEdit, "ESess");
  Add(PasswordEdit, "EPass");
  Add(PlayersBox, "cbPlayers");
  Add(BackImage, "ImgBack");
  Add(NextImage, "ImgNext");
  PasswordEdit.SetPasswordChar('*');
  PlayersBox.SetItems({"2", "3", "4"});
  // "next" lights up only while there is a name to offer.
  NextImage.SetHoverAllowed([this] { return !SessionEdit.Text().empty(); });
  NextImage.OnClick([this] { NextClicked(); });
  BackImage.OnClick([this] { BackClicked(); });
}

void HostDialog::Activated() {
  MoveTo(310, 210);
  const MediaSet& media = host_.Media();
  Backdrop.Show(FindPicture(media.IL_Units, "host"));
  BackImage.SetPictures(FindPicture(media.IL_Btns, "back_0"), FindPicture(media.IL_Btns, "back_1"));
  NextImage.SetPictures(FindPicture(media.IL_Btns, "next_0"), FindPicture(media.IL_Btns, "next_1"));
  PlayersBox.SetItemIndex(0);
  SessionEdit.SetText(host_.GetMatch().Player[0].PlayerName + "'s game");
  SetFocus(&SessionEdit);
  SessionEdit.SelectAll();
}

void HostDialog::NextClicked() {
  if (SessionEdit.Text().empty()) return;
  if (!network_.ProbeLobby()) {
    host_.AddChatLine(std::string(kLobbyUnreachableLine));
    return;  // the dialog stays open for another try
  }
  Confirm();
  EndModal(kResultOk);
}

void HostDialog::BackClicked() {
  host_.PlayCue(cue::SoftClick);
  EndModal(kResultCancel);
}

void HostDialog::Confirm() {
  host_.ShowNetworkMenu(false);
  Match& match = host_.GetMatch();
  const int seats = PlayersBox.ItemIndex() + 2;
  MatchSetup setup = match.Setup();
  setup.SeatCount = seats;
  setup.Battle = TBattleType::War;
  for (int s = 1; s < SeatSlots; ++s) setup.Seats[s].Name.clear();  // filled as players join
  match.Seat(setup);
  network_.OfferSession(SessionEdit.Text(), PasswordEdit.Text());
  if (seats == 2) {
    // A failed registration leaves the network screen as it was, not without its buttons.
    if (!network_.RegisterSessionAndWait()) host_.ShowNetworkMenu(true);
  } else if (seats == 3) {
    host_.ShowBattleMenu3(true);
  } else {
    host_.ShowBattleMenu4(true);
  }
  host_.PlayCue(cue::SoftClick);
}

}  // namespace vlm
