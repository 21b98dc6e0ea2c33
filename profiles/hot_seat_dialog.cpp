#include "profiles/hot_seat_dialog.h"

#include <utility>
#include <vector>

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

constexpr int kMaxRowsDrawn = 14;
constexpr int kMaxSeats = 4;

bool CanStart(int seated) {
  return seated >= 2 && seated <= kMaxSeats;
}

}  // namespace

HotSeatDialog::HotSeatDialog(SetupHost& host)
    : Dialog("TfSelectPlayers", {231, 174, 360, 260}), host_(host) {
  Add(Backdrop, "Image1");
  Add(FreeList, "SrcList");
  Add(IncludeButton, "IncludeBtn");
  Add(ExcludeButton, "ExcludeBtn");
  Add(SeatedList, "DstList");
  Add(BackButton, "<< Back");
  Add(NewPlayerButton, "New player");
  Add(NextButton, "Next >>");
  AddTimer(CaptionTimer);
  AddTimer(BackdropTimer);
  FreeList.SetPainter([this](SDL_Surface* canvas) { DrawList(FreeList, canvas, true); });
  SeatedList.SetPainter([this](SDL_Surface* canvas) { DrawList(SeatedList, canvas, false); });
  IncludeButton.OnClick([this] {
    IncludeClicked();
    return true;
  });
  ExcludeButton.OnClick([this] {
    ExcludeClicked();
    return true;
  });
  BackButton.SetModalResult(kResultCancel);
  BackButton.OnClick([this] {
    BackClicked();
    return true;
  });
  NewPlayerButton.SetModalResult(kResultNewPlayer);
  NewPlayerButton.OnClick([this] {
    host_.PlayCue(cue::SoftClick);
    return true;
  });
  NextButton.SetModalResult(kResultOk);
  NextButton.OnClick([this] {
    if (!startEnabled_) return false;
    StartClicked();
    return true;
  });
}

void HotSeatDialog::Activated() {
  BackdropTimer.Start();
  MoveTo(231, 174);
  Backdrop.Show(FindPicture(host_.Media().IL_Units, "start"));
  nextArrows_ = 0;
  CaptionTimer.Start();
  NextButton.SetCaption("Next >>");
  FreeList.Clear();
  SeatedList.Clear();
  const PlayerRoster roster(host_.ExeFolder());
  for (auto& name : roster.Names()) FreeList.Add(std::move(name));
  IncludeButton.SetEnabled(FreeList.Count() > 0);
  ExcludeButton.SetEnabled(false);
  SetFocus(&SeatedList);
  if (FreeList.Count() > 0) FreeList.SetCurrent(0);
  startEnabled_ = false;
}

void HotSeatDialog::Closing() {
  CaptionTimer.Stop();
  BackdropTimer.Stop();
}

void HotSeatDialog::MoveSelected(ListBox& from, ListBox& to) {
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

void HotSeatDialog::UpdateStart() {
  IncludeButton.SetEnabled(FreeList.Count() > 0);
  ExcludeButton.SetEnabled(SeatedList.Count() > 0);
  startEnabled_ = CanStart(SeatedList.Count());
}

void HotSeatDialog::IncludeClicked() {
  if (FreeList.Count() == 0 || SeatedList.Count() > kMaxSeats) return;
  MoveSelected(FreeList, SeatedList);
  UpdateStart();
  IncludeButton.SetEnabled(SeatedList.Count() < kMaxSeats);
}

void HotSeatDialog::ExcludeClicked() {
  if (SeatedList.Count() == 0) return;
  MoveSelected(SeatedList, FreeList);
  UpdateStart();
}

bool HotSeatDialog::CaptionTimerFired() {
  std::string suffix;
  if (CanStart(SeatedList.Count())) {
    suffix.assign(static_cast<std::size_t>(nextArrows_), '>');
    nextArrows_ = nextArrows_ == 3 ? 0 : nextArrows_ + 1;
  }
  std::string caption = "Next " + suffix;
  if (caption == NextButton.Caption()) return false;
  NextButton.SetCaption(std::move(caption));
  return true;
}

bool HotSeatDialog::BackdropTimerFired() {
  const auto dragon = [this](SDL_Surface* canvas) {
    DrawPicture(canvas, host_.Media().IL_Misc, "dragon", 0, 0);
  };
  const bool seated = SeatedList.PaintWhenEmpty(dragon);
  return FreeList.PaintWhenEmpty(dragon) || seated;
}

void HotSeatDialog::DrawList(ListBox& list, SDL_Surface* canvas, bool fromTopRow) {
  DrawPicture(canvas, host_.Media().IL_Misc, "dragon", 0, 0);
  const int top = fromTopRow ? list.TopRow() : 0;
  const int last =
      fromTopRow ? std::min(list.Count() - 1, top + kMaxRowsDrawn - 1) : list.Count() - 1;
  for (int r = top; r <= last; ++r) {
    const SDL_Color color = r == list.Current() ? style::kBlue : style::kBlack;
    // A long name is fitted to the list: a size smaller, then cut with an ellipsis.
    const FittedText name = FitText(list.Row(r), canvas->w - 4, style::kDialogText);
    DrawText(canvas, 2, (r - top) * ListBox::kRowHeight, name.text, color, name.style);
  }
}

void HotSeatDialog::StartClicked() {
  const int seats = SeatedList.Count();
  if (!CanStart(seats)) return;
  host_.ShowGameTypeMenu(false);
  Match& match = host_.GetMatch();
  const PlayerRoster roster(host_.ExeFolder());
  const ImageCollection& portraits = host_.Media().IL_Players;
  std::vector<std::pair<std::string, int>> seated;
  for (int i = 0; i < seats; ++i) {
    const std::string& name = SeatedList.Row(i);
    seated.emplace_back(name, UsablePortrait(portraits, roster.PortraitOf(name).value_or(0)));
  }
  host_.ShowLargePortrait(seated[0].second);  // the first seat plays first
  const MatchSetup setup = HumanSeatsSetup(match.GameMode, seated);
  if (seats == 2) {
    host_.StartMatchAndShowBoard(setup);
  } else {
    match.Seat(setup);  // the battle page chooses the type, then starts
    seats == 3 ? host_.ShowBattleMenu3(true) : host_.ShowBattleMenu4(true);
  }
  host_.PlayCue(cue::SoftClick);
  host_.ClearChat();
}

void HotSeatDialog::BackClicked() {
  if (host_.ScreenState() == Screen::GameType) host_.ShowGameTypeMenu(true);
  host_.PlayCue(cue::SoftClick);
}

}  // namespace vlm
