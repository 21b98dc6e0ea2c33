#include "profiles/player_list_dialog.h"

#include "base/ini_file.h"
#include "media/media_set.h"
#include "platform/text.h"
#include "platform/text_fit.h"
#include "profiles/pictures.h"
#include "profiles/player_roster.h"
#include "profiles/screen_codes.h"
#include "profiles/setup_host.h"
#include "profiles/setup_results.h"
#include "rules/match.h"
#include "widgets/style.h"

namespace vlm {
namespace {
constexpr int kDragonX = -40;
constexpr int kMaxRowsDrawn = 11;
}  // namespace

PlayerListDialog::PlayerListDialog(SetupHost& host)
    : Dialog("TfPlayerList", {280, 180, 240, 240}), host_(host) {
  Add(Backdrop, "Image2");
  Add(PlayerList, "LBPlayers");
  Add(PortraitShown, "IPL");
  Add(NewPlayerButton, "New player");
  Add(DeleteButton, "Delete player");
  Add(BackButton, "<< Back");
  Add(NextButton, "Next >>");
  AddTimer(BackdropTimer);
  PlayerList.SetTabStop(true);
  NewPlayerButton.SetModalResult(kResultNewPlayer);
  BackButton.SetModalResult(kResultCancel);
  NextButton.SetModalResult(kResultOk);
  PlayerList.SetPainter([this](SDL_Surface* canvas) { LBPlayersDrawItem(canvas); });
  PlayerList.OnClick([this] { RefreshPortrait(); });
  NewPlayerButton.OnClick([this] {
    host_.PlayCue(cue::SoftClick);
    return true;
  });
  DeleteButton.OnClick([this] { return DeleteClicked(); });
  BackButton.OnClick([this] { return BackClicked(); });
  NextButton.OnClick([this] { return NextClicked(); });
}

bool PlayerListDialog::Network() const {
  return host_.GetMatch().GameMode == PlayMode::Network;
}

void PlayerListDialog::Activated() {
  BackdropTimer.Start();
  MoveTo(280, 180);
  Backdrop.Show(FindPicture(host_.Media().IL_Units, "players"));
  PlayerList.Clear();
  // One read of the file lists the profiles and shows the first one's portrait.
  std::vector<PlayerRoster::Profile> profiles = PlayerRoster(host_.ExeFolder()).Profiles();
  if (!profiles.empty())
    PortraitShown.Show(PortraitPicture(host_.Media().IL_Players, profiles.front().portrait));
  for (auto& profile : profiles) PlayerList.Add(std::move(profile.name));
  if (PlayerList.Count() > 0) PlayerList.SetItemIndex(0);
  SetFocus(&PlayerList);
}

void PlayerListDialog::Closing() {
  BackdropTimer.Stop();
}

void PlayerListDialog::RefreshPortrait() {
  const int row = PlayerList.ItemIndex();
  if (row < 0) return;
  const auto portrait = PlayerRoster(host_.ExeFolder()).PortraitOf(PlayerList.Row(row));
  if (portrait) PortraitShown.Show(PortraitPicture(host_.Media().IL_Players, *portrait));
}

void PlayerListDialog::LBPlayersDrawItem(SDL_Surface* canvas) {
  DrawPicture(canvas, host_.Media().IL_Misc, "dragon", kDragonX, 0);
  const int top = PlayerList.TopRow();
  const int last = std::min(PlayerList.Count() - 1, top + kMaxRowsDrawn - 1);
  for (int r = top; r <= last; ++r) {
    const SDL_Color color = PlayerList.Selected(r) ? style::kBlue : style::kBlack;
    // A long name is fitted to the list: a size smaller, then cut with an ellipsis.
    const FittedText name = FitText(PlayerList.Row(r), canvas->w - 4, style::kDialogText);
    DrawText(canvas, 2, (r - top) * ListBox::kRowHeight, name.text, color, name.style);
  }
}

bool PlayerListDialog::BackdropTimerFired() {
  return PlayerList.PaintWhenEmpty([this](SDL_Surface* canvas) {
    DrawPicture(canvas, host_.Media().IL_Misc, "dragon", kDragonX, 0);
  });
}

bool PlayerListDialog::DeleteClicked() {
  const int row = PlayerList.ItemIndex();
  if (row < 0) return false;
  const PlayerRoster roster(host_.ExeFolder());
  if (const IniWrite written = roster.Remove(PlayerList.Row(row)); !written) {
    host_.ShowMessage(UnableToWriteText(roster.Path(), written.error));
    return false;
  }
  PlayerList.Delete(row);
  PlayerList.SetItemIndex(PlayerList.Count() - 1);
  RefreshPortrait();
  host_.PlayCue(cue::SoftClick);
  return false;
}

bool PlayerListDialog::BackClicked() {
  if (host_.ScreenState() == Screen::GameType) host_.ShowGameTypeMenu(true);
  host_.SetScreenState(Network() ? Screen::GameType : Screen::Title);
  host_.PlayCue(cue::SoftClick);
  return true;
}

void PlayerListDialog::SeatLocalPlayer(const std::string& name, int portrait) {
  host_.GetMatch().EditSetup([&](MatchSetup& setup) {
    setup.Seats[0].Portrait = portrait;
    setup.Seats[0].Name = name;
  });
  host_.ShowLargePortrait(portrait);
}

bool PlayerListDialog::NextClicked() {
  const int row = PlayerList.ItemIndex();
  if (row < 0 || PlayerList.Count() == 0) {
    if (host_.LastChatLine() != kSelectPlayer) host_.AddChatLine(kSelectPlayer);
    return false;  // disarmed: the dialog stays open
  }
  const std::string name = PlayerList.Row(row);
  const ImageCollection& portraits = host_.Media().IL_Players;
  // A name gone from the file (changed behind the dialog) plays with the first portrait.
  const int portrait =
      UsablePortrait(portraits, PlayerRoster(host_.ExeFolder()).PortraitOf(name).value_or(0));
  if (Network()) {
    SeatLocalPlayer(name, portrait);
    host_.ShowGameTypeMenu(false);
    host_.ShowNetworkMenu(true);
  } else {
    host_.ShowTitle(false);
    SeatLocalPlayer(name, portrait);
    // The computer's portrait: any other one, drawn at random.
    const int count = static_cast<int>(portraits.Count());
    int computer = portrait;
    if (count > 1) {
      do {
        computer = host_.RandomBelow(count);
      } while (computer == portrait);
    }
    host_.StartMatchAndShowBoard(SinglePlayerSetup(name, portrait, computer));
  }
  host_.PlayCue(cue::SoftClick);
  return true;
}

}  // namespace vlm
