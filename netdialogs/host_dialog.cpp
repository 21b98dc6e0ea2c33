#include "netdialogs/host_dialog.h"

#include "media/media_set.h"
#include "netdialogs/network_setup.h"
#include "platform/text_wrap.h"
#include "profiles/pictures.h"
#include "profiles/setup_host.h"
#include "profiles/setup_results.h"
#include "rules/match.h"
#include "widgets/paint.h"

namespace vlm {

HostDialog::HostDialog(SetupHost& host, NetworkSetup& network)
    : Dialog("TdHostJoin", {310, 210, kWidth, kPictureHeight}), host_(host), network_(network) {
  Add(Backdrop, "Image1");
  Add(SessionEdit, "ESess");
  Add(PasswordEdit, "EPass");
  Add(PlayersBox, "cbPlayers");
  Add(BackImage, "ImgBack");
  Add(NextImage, "ImgNext");
  Add(StatusLine, "LStatus");
  Add(StatusMore, "LStatus2");
  Add(WithoutLobbyButton, "Host without the lobby");
  PasswordEdit.SetPasswordChar('*');
  PlayersBox.SetItems({"2", "3", "4"});
  // "next" lights up only while there is a name to offer.
  NextImage.SetHoverAllowed([this] { return !SessionEdit.Text().empty(); });
  NextImage.OnClick([this] { NextClicked(); });
  BackImage.OnClick([this] { BackClicked(); });
  WithoutLobbyButton.OnClick([this] {
    WithoutLobbyClicked();
    return false;
  });
  SetStatus("", false);
}

void HostDialog::Activated() {
  MoveTo(310, 210);
  const MediaSet& media = host_.Media();
  Backdrop.Show(FindPicture(media.IL_Units, "host"));
  BackImage.SetPictures(FindPicture(media.IL_Btns, "back_0"), FindPicture(media.IL_Btns, "back_1"));
  NextImage.SetPictures(FindPicture(media.IL_Btns, "next_0"), FindPicture(media.IL_Btns, "next_1"));
  PlayersBox.SetItemIndex(0);
  // Without a name (no profile chosen yet) the field is left for the player to fill.
  const std::string& name = host_.GetMatch().Player[0].PlayerName;
  SessionEdit.SetText(name.empty() ? std::string() : name + "'s game");
  contacting_ = false;
  SetStatus("", false);
  SetFocus(&SessionEdit);
  SessionEdit.SelectAll();
}

void HostDialog::DrawBackground(SDL_Surface* surface) {
  const SDL_Rect& p = Place();
  if (p.h <= kPictureHeight) return;  // the picture covers it all
  // The band: a dark stone plate with a gold rim, like the browser's status band.
  const SDL_Rect band{p.x, p.y + kPictureHeight, p.w, p.h - kPictureHeight};
  paint::Fill(surface, band, style::kStoneDark);
  paint::Frame(surface, band, style::kGoldDark);
}

void HostDialog::SetStatus(const std::string& text, bool offerWithoutLobby) {
  const std::vector<std::string> lines = WrapText(text, StatusLine.Rect().w, style::kDialogText);
  StatusLine.SetText(lines.empty() ? "" : lines[0]);
  StatusMore.SetText(lines.size() > 1 ? lines[1] : "");
  WithoutLobbyButton.SetVisible(offerWithoutLobby);
  const bool band = !text.empty() || offerWithoutLobby;
  StatusLine.SetVisible(band);
  StatusMore.SetVisible(band);
  Resize(kWidth, !band               ? kPictureHeight
                 : offerWithoutLobby ? kPictureHeight + kBandHeight
                                     : kPictureHeight + 38);
}

void HostDialog::NextClicked() {
  if (SessionEdit.Text().empty() || contacting_) return;
  contacting_ = true;
  SetStatus(kContacting, false);
  network_.ContactLobby([this](const LobbyOutcome& outcome) { Contacted(outcome); });
}

void HostDialog::Contacted(const LobbyOutcome& outcome) {
  if (!outcome.Done()) {
    contacting_ = false;
    if (outcome.Unreachable()) {
      Unreachable(outcome);
    } else {
      SetStatus("", false);
      host_.ShowMessage(outcome.Error);
    }
    return;
  }
  const int seats = SeatMatch();
  network_.OfferSession(SessionEdit.Text(), PasswordEdit.Text());
  if (seats == 2) {
    network_.RegisterSessionAndWait([this](const LobbyOutcome& o) { Registered(o); });
    return;
  }
  contacting_ = false;
  host_.ShowNetworkMenu(false);
  if (seats == 3) {
    host_.ShowBattleMenu3(true);
  } else {
    host_.ShowBattleMenu4(true);
  }
  host_.PlayCue(cue::SoftClick);
  EndModal(kResultOk);
}

void HostDialog::Registered(const LobbyOutcome& outcome) {
  contacting_ = false;
  if (outcome.Done()) {
    host_.PlayCue(cue::SoftClick);
    EndModal(kResultOk);
  } else if (outcome.Unreachable()) {
    Unreachable(outcome);
  } else {
    SetStatus("", false);
    host_.ShowMessage(outcome.Error);
  }
}

void HostDialog::Unreachable(const LobbyOutcome& outcome) {
  host_.AddChatLine(std::string(kLobbyUnreachableLine));
  if (!outcome.Reason.empty()) host_.AddChatLine(outcome.Reason);
  // The band is narrow: the address is in the message lines, the band says what happened.
  std::string said = outcome.Reason;
  const std::string at = "The lobby at ";
  if (said.rfind(at, 0) == 0 && said.find(' ', at.size()) != std::string::npos)
    said = "The lobby" + said.substr(said.find(' ', at.size()));
  SetStatus(said.empty() ? std::string(kLobbyUnreachableLine) : said, true);
}

void HostDialog::BackClicked() {
  if (contacting_) network_.ForgetHostAnswers();
  contacting_ = false;
  host_.PlayCue(cue::SoftClick);
  EndModal(kResultCancel);
}

void HostDialog::WithoutLobbyClicked() {
  if (SessionEdit.Text().empty() || contacting_) return;
  const int seats = SeatMatch();
  network_.OfferSession(SessionEdit.Text(), PasswordEdit.Text());
  host_.PlayCue(cue::SoftClick);
  if (seats == 2) {
    if (!network_.HostWithoutLobby()) return;  // the player was told; the dialog stays
  } else {
    network_.HostWithoutLobby();  // the battle page's choice opens the waiting room
    host_.ShowNetworkMenu(false);
    if (seats == 3) {
      host_.ShowBattleMenu3(true);
    } else {
      host_.ShowBattleMenu4(true);
    }
  }
  EndModal(kResultOk);
}

int HostDialog::SeatMatch() {
  Match& match = host_.GetMatch();
  const int seats = PlayersBox.ItemIndex() + 2;
  MatchSetup setup = match.Setup();
  setup.SeatCount = seats;
  setup.Battle = BattleKind::War;
  for (int s = 1; s < SeatSlots; ++s) setup.Seats[s].Name.clear();  // filled as players join
  match.Seat(setup);
  return seats;
}

}  // namespace vlm
