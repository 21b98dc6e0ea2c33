#include "profiles/dlgPlayers.h"

#include "profiles/ini_file.h"
#include "profiles/pictures.h"
#include "profiles/player_roster.h"
#include "profiles/setup_host.h"
#include "profiles/setup_results.h"
#include "rules/match.h"
#include "media/media_set.h"
#include "widgets/style.h"

namespace vlm {
namespace {
constexpr int kDragonX = -40;
constexpr int kMaxRowsDrawn = 11;
}  // namespace

TfPlayerList::TfPlayerList(SetupHost& host)
    : Dialog("TfPlayerList", {280, 180, 240, 240}), host_(host) {
  Add(Image2);
  Add(LBPlayers);
  Add(IPL);
  Add(BNewPlayer);
  Add(BDelete);
  Add(BBack);
  Add(BNext);
  AddTimer(TimerDraw);
  LBPlayers.SetTabStop(true);
  BNewPlayer.SetModalResult(kResultNewPlayer);
  BBack.SetModalResult(kResultCancel);
  BNext.SetModalResult(kResultOk);
  LBPlayers.SetPainter([this](SDL_Surface* canvas) { LBPlayersDrawItem(canvas); });
  LBPlayers.OnClick([this] { RefreshPortrait(); });
  BNewPlayer.OnClick([this] {
    host_.PlayCue(cue::SoftClick);
    return true;
  });
  BDelete.OnClick([this] { return BDeleteClick(); });
  BBack.OnClick([this] { return BBackClick(); });
  BNext.OnClick([this] { return BNextClick(); });
}

bool TfPlayerList::Network() const {
  return host_.GetMatch().GameMode == TGameMode::Network;
}

void TfPlayerList::FormActivate() {
  TimerDraw.Start();
  MoveTo(280, 180);
  Image2.Show(FindPicture(host_.Media().IL_Units, "players"));
  LBPlayers.Clear();
  const PlayerRoster roster(host_.ExeFolder());
  if (roster.Exists()) {
    for (auto& name : roster.Names()) LBPlayers.Add(std::move(name));
  }
  if (LBPlayers.Count() > 0) LBPlayers.SetItemIndex(0);
  RefreshPortrait();
  SetFocus(&LBPlayers);
}

void TfPlayerList::FormClose() {
  TimerDraw.Stop();
}

void TfPlayerList::RefreshPortrait() {
  const int row = LBPlayers.ItemIndex();
  if (row < 0) return;
  const auto portrait = PlayerRoster(host_.ExeFolder()).PortraitOf(LBPlayers.Row(row));
  if (portrait) IPL.Show(PortraitPicture(host_.Media().IL_Players, *portrait));
}

void TfPlayerList::LBPlayersDrawItem(SDL_Surface* canvas) {
  DrawPicture(canvas, host_.Media().IL_Misc, "dragon", kDragonX, 0);
  const int top = LBPlayers.TopRow();
  const int last = std::min(LBPlayers.Count() - 1, top + kMaxRowsDrawn - 1);
  for (int r = top; r <= last; ++r) {
    const SDL_Color color = LBPlayers.Selected(r) ? style::kBlue : style::kBlack;
    DrawText(canvas, 2, (r - top) * ListBox::kRowHeight, LBPlayers.Row(r), color,
             style::kDialogText);
  }
}

void TfPlayerList::TimerDrawTimer() {
  if (LBPlayers.Count() == 0)
    DrawPicture(LBPlayers.Canvas(), host_.Media().IL_Misc, "dragon", kDragonX, 0);
}

bool TfPlayerList::BDeleteClick() {
  const int row = LBPlayers.ItemIndex();
  if (row < 0) return false;
  const PlayerRoster roster(host_.ExeFolder());
  if (!roster.Remove(LBPlayers.Row(row))) {
    host_.ShowMessage(UnableToWriteText(roster.Path()));
    return false;
  }
  LBPlayers.Delete(row);
  LBPlayers.SetItemIndex(LBPlayers.Count() - 1);
  RefreshPortrait();
  host_.PlayCue(cue::SoftClick);
  return false;
}

bool TfPlayerList::BBackClick() {
  if (host_.ScreenState() == kGameTypeScreen) host_.ShowGameTypeMenu(true);
  host_.SetScreenState(Network() ? kGameTypeScreen : kTitleScreen);
  host_.PlayCue(cue::SoftClick);
  return true;
}

void TfPlayerList::SeatLocalPlayer(const std::string& name, int portrait) {
  TPlayer& seat = host_.GetMatch().Player[0];
  seat.Portrait = portrait;
  seat.PlayerName = name;
  host_.ShowLargePortrait(portrait);
}

bool TfPlayerList::BNextClick() {
  const int row = LBPlayers.ItemIndex();
  if (row < 0 || LBPlayers.Count() == 0) {
    if (host_.LastChatLine() != kSelectPlayer) host_.AddChatLine(kSelectPlayer);
    return false;  // disarmed: the dialog stays open
  }
  const std::string name = LBPlayers.Row(row);
  const ImageCollection& portraits = host_.Media().IL_Players;
  // A name gone from the file (changed behind the dialog) plays with the first portrait.
  const int portrait =
      UsablePortrait(portraits, PlayerRoster(host_.ExeFolder()).PortraitOf(name).value_or(0));
  Match& match = host_.GetMatch();
  if (Network()) {
    SeatLocalPlayer(name, portrait);
    host_.ShowGameTypeMenu(false);
    host_.ShowNetworkMenu(true);
  } else {
    match.SeatCount = 2;
    match.BattleType = TBattleType::War;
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
    match.Player[1].Portrait = computer;
    match.Player[1].PlayerName = "Computer";
    match.Player[0].Computer = false;
    match.Player[1].Computer = true;
    host_.StartMatchAndShowBoard();
  }
  host_.PlayCue(cue::SoftClick);
  return true;
}

}  // namespace vlm
