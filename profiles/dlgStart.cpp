#include "profiles/dlgStart.h"

#include "profiles/pictures.h"
#include "profiles/player_roster.h"
#include "profiles/setup_host.h"
#include "profiles/setup_results.h"
#include "rules/match.h"
#include "media/media_set.h"
#include "widgets/style.h"

namespace vlm {
namespace {

constexpr int kMaxRowsDrawn = 14;
constexpr int kMaxSeats = 4;

bool CanStart(int seated) {
  return seated >= 2 && seated <= kMaxSeats;
}

}  // namespace

TfSelectPlayers::TfSelectPlayers(SetupHost& host)
    : Dialog("TfSelectPlayers", {231, 174, 360, 260}), host_(host) {
  Add(Image1);
  Add(SrcList);
  Add(IncludeBtn);
  Add(ExcludeBtn);
  Add(DstList);
  Add(BBackBtn);
  Add(BNewPlayer);
  Add(BNext);
  AddTimer(TimerFont);
  AddTimer(TimerBack);
  SrcList.SetPainter([this](SDL_Surface* canvas) { DrawList(SrcList, canvas, true); });
  DstList.SetPainter([this](SDL_Surface* canvas) { DrawList(DstList, canvas, false); });
  IncludeBtn.OnClick([this] {
    IncludeBtnClick();
    return true;
  });
  ExcludeBtn.OnClick([this] {
    ExcludeBtnClick();
    return true;
  });
  BBackBtn.SetModalResult(kResultCancel);
  BBackBtn.OnClick([this] {
    BBBackClick();
    return true;
  });
  BNewPlayer.SetModalResult(kResultNewPlayer);
  BNewPlayer.OnClick([this] {
    host_.PlayCue(cue::SoftClick);
    return true;
  });
  BNext.SetModalResult(kResultOk);
  BNext.OnClick([this] {
    if (!startEnabled_) return false;
    BBStartClick();
    return true;
  });
}

void TfSelectPlayers::FormActivate() {
  TimerBack.Start();
  MoveTo(231, 174);
  Image1.Show(FindPicture(host_.Media().IL_Units, "start"));
  nextArrows_ = 0;
  TimerFont.Start();
  BNext.SetCaption("Next >>");
  SrcList.Clear();
  DstList.Clear();
  const PlayerRoster roster(host_.ExeFolder());
  if (roster.Exists()) {
    for (auto& name : roster.Names()) SrcList.Add(std::move(name));
  }
  IncludeBtn.SetEnabled(SrcList.Count() > 0);
  ExcludeBtn.SetEnabled(false);
  SetFocus(&DstList);
  if (SrcList.Count() > 0) SrcList.SetCurrent(0);
  startEnabled_ = false;
}

void TfSelectPlayers::FormClose() {
  TimerFont.Stop();
  TimerBack.Stop();
}

void TfSelectPlayers::MoveSelected(ListBox& from, ListBox& to) {
  const int first = from.FirstSelected();
  for (int i = from.Count() - 1; i >= 0; --i) {
    if (!from.Selected(i)) continue;
    to.Add(from.Row(i));
    from.Delete(i);
  }
  SetFocus(&from);
  if (from.Count() == 0) return;
  int reselect = first < 0 ? 0 : first;
  if (reselect >= from.Count()) reselect = from.Count() - 1;
  from.SetSelected(reselect, true);
}

void TfSelectPlayers::UpdateStart() {
  IncludeBtn.SetEnabled(SrcList.Count() > 0);
  ExcludeBtn.SetEnabled(DstList.Count() > 0);
  startEnabled_ = CanStart(DstList.Count());
}

void TfSelectPlayers::IncludeBtnClick() {
  if (SrcList.Count() == 0 || DstList.Count() > kMaxSeats) return;
  MoveSelected(SrcList, DstList);
  UpdateStart();
  IncludeBtn.SetEnabled(DstList.Count() < kMaxSeats);
}

void TfSelectPlayers::ExcludeBtnClick() {
  if (DstList.Count() == 0) return;
  MoveSelected(DstList, SrcList);
  UpdateStart();
}

void TfSelectPlayers::TimerFontTimer() {
  std::string suffix;
  if (CanStart(DstList.Count())) {
    suffix.assign(static_cast<std::size_t>(nextArrows_), '>');
    nextArrows_ = nextArrows_ == 3 ? 0 : nextArrows_ + 1;
  }
  BNext.SetCaption("Next " + suffix);
}

void TfSelectPlayers::TimerBackTimer() {
  for (ListBox* list : {&DstList, &SrcList}) {
    if (list->Count() == 0) DrawPicture(list->Canvas(), host_.Media().IL_Misc, "dragon", 0, 0);
  }
}

void TfSelectPlayers::DrawList(ListBox& list, SDL_Surface* canvas, bool fromTopRow) {
  DrawPicture(canvas, host_.Media().IL_Misc, "dragon", 0, 0);
  const int top = fromTopRow ? list.TopRow() : 0;
  const int last =
      fromTopRow ? std::min(list.Count() - 1, top + kMaxRowsDrawn - 1) : list.Count() - 1;
  for (int r = top; r <= last; ++r) {
    const SDL_Color color = r == list.Current() ? style::kBlue : style::kBlack;
    DrawText(canvas, 2, (r - top) * ListBox::kRowHeight, list.Row(r), color, style::kDialogText);
  }
}

void TfSelectPlayers::BBStartClick() {
  const int seats = DstList.Count();
  if (!CanStart(seats)) return;
  host_.ShowGameTypeMenu(false);
  Match& match = host_.GetMatch();
  match.BattleType = TBattleType::War;
  match.SeatCount = seats;
  match.CurrentSeat = 0;
  match.TargetSeat = 1;
  const PlayerRoster roster(host_.ExeFolder());
  const ImageCollection& portraits = host_.Media().IL_Players;
  for (int i = 0; i < seats; ++i) {
    const std::string& name = DstList.Row(i);
    const int portrait = UsablePortrait(portraits, roster.PortraitOf(name).value_or(0));
    TPlayer& seat = match.Player[static_cast<std::size_t>(i)];
    seat.Portrait = portrait;
    if (i == match.CurrentSeat) host_.ShowLargePortrait(portrait);
    seat.PlayerName = name;
    seat.Computer = false;
  }
  if (seats == 2) {
    host_.StartMatchAndShowBoard();
  } else if (seats == 3) {
    host_.ShowBattleMenu3(true);
  } else {
    host_.ShowBattleMenu4(true);
  }
  host_.PlayCue(cue::SoftClick);
  host_.ClearChat();
}

void TfSelectPlayers::BBBackClick() {
  if (host_.ScreenState() == kGameTypeScreen) host_.ShowGameTypeMenu(true);
  host_.PlayCue(cue::SoftClick);
}

}  // namespace vlm
