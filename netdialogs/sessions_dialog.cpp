#include "netdialogs/sessions_dialog.h"

#include "media/media_set.h"
#include "platform/text.h"
#include "profiles/pictures.h"
#include "profiles/setup_host.h"
#include "profiles/setup_results.h"

namespace vlm {

SessionsDialog::SessionsDialog(SetupHost& host, NetworkSetup& network)
    : Dialog("TdSessions", {210, 110, 380, 370}),
      host_(host),
      network_(network),
      refreshTimer_(kRefreshMs, [this] {
        if (!Busy()) RefreshSessionList(true);
        return false;
      }) {
  Add(Backdrop, "Image1");
  Add(SessionList, "lvSessions");
  Add(InfoLabel, "LInfo");
  Add(PasswordCaption, "IPass");
  Add(PasswordEdit, "EPass");
  Add(BackButton, "<< Back");
  Add(RefreshButton, "Refresh");
  Add(JoinButton, "Join");
  AddTimer(refreshTimer_);
  PasswordEdit.SetPasswordChar('*');
  SessionList.OnClick([this] { Selected(SessionList.Selected()); });
  BackButton.OnClick([this] {
    host_.PlayCue(cue::SoftClick);
    return true;
  });
  RefreshButton.OnClick([this] {
    RefreshSessionList();
    host_.PlayCue(cue::SoftClick);
    return false;
  });
  JoinButton.OnClick([this] { return JoinClicked(); });
}

int SessionsDialog::Open() {
  host_.PlayCue(cue::SoftClick);
  SessionList.Clear();
  sessions_.clear();
  opening_ = true;
  RefreshSessionList();
  return host_.RunModal(*this);
}

void SessionsDialog::RefreshSessionList(bool quiet) {
  if (listing_) return;
  listing_ = true;
  if (!joining_) InfoLabel.SetText(kContacting);
  network_.ListSessions(
      [this, quiet](const LobbyOutcome& outcome, std::vector<LobbySession>& sessions) {
        Listed(outcome, sessions, quiet);
      });
}

void SessionsDialog::Listed(const LobbyOutcome& outcome, std::vector<LobbySession>& sessions,
                            bool quiet) {
  listing_ = false;
  const bool opening = opening_;
  opening_ = false;
  // The selected session by its row identifier, which stays with the session across lists.
  const int before = SessionList.Selected();
  const std::string selectedId =
      before >= 0 && before < static_cast<int>(sessions_.size()) ? sessions_[before].ID : "";
  const int top = SessionList.TopRow();
  SessionList.Clear();
  sessions_.clear();
  if (!outcome.Done()) {
    SessionList.SetEmptyText("");
    Selected(-1);
    if (outcome.Unreachable()) {
      if (opening || !quiet) {
        host_.AddChatLine(std::string(kLobbyUnreachableLine));
        if (!outcome.Reason.empty()) host_.AddChatLine(outcome.Reason);
      }
      if (opening) {
        EndModal(kResultCancel);  // as if it never opened
        return;
      }
      InfoLabel.SetText(outcome.Reason);
    } else if (quiet) {
      InfoLabel.SetText(outcome.Error);
    } else {
      InfoLabel.SetText("");
      host_.ShowMessage(outcome.Error);
    }
    return;
  }
  sessions_ = std::move(sessions);
  SessionList.SetEmptyText(kNoGames);
  int keep = -1;
  for (std::size_t n = 0; n < sessions_.size(); ++n) {
    const LobbySession& s = sessions_[n];
    const auto row = SessionListRow(s);
    SessionList.AddRow({row.begin(), row.end()});
    if (!SessionHasFreeSeat(s)) SessionList.SetRowDimmed(static_cast<int>(n), true);
    if (keep < 0 && !selectedId.empty() && s.ID == selectedId) keep = static_cast<int>(n);
  }
  // A new browser and a player's Refresh start on the first row unless the selected session is
  // still there; the timer's refresh moves nothing.
  if (keep < 0 && (opening || !quiet) && !sessions_.empty()) keep = 0;
  if (keep >= 0) {
    SessionList.SetSelected(keep);
    SessionList.SetCurrent(keep);
  }
  SessionList.ScrollTo(top);
  if (keep >= 0) SessionList.ScrollToShow(keep);
  if (!joining_) InfoLabel.SetText("");
  Selected(SessionList.Selected());
}

void SessionsDialog::Activated() {
  MoveTo(210, 110);
  Backdrop.Show(FindPicture(host_.Media().IL_Units, "sessions"));
  PasswordCaption.Show(FindPicture(host_.Media().IL_Units, "password"));
  InfoLabel.SetText(listing_ ? kContacting : "");
  joining_ = false;
  Selected(-1);
  if (SessionList.Count() > 0) {
    SessionList.SetSelected(SessionList.Current());
    Selected(SessionList.Selected());
  }
  refreshTimer_.Start();
  SetFocus(&SessionList);
}

void SessionsDialog::Closing() {
  refreshTimer_.Stop();
  network_.ForgetBrowserAnswers();
  if (joining_) network_.ForgetJoinAnswers();
  listing_ = joining_ = opening_ = false;
  network_.BrowserClosed();
}

void SessionsDialog::HandleEvent(const SDL_Event& event) {
  Dialog::HandleEvent(event);
  if (!Closed() && SessionList.Selected() != shownRow_) Selected(SessionList.Selected());
}

void SessionsDialog::Selected(int row) {
  shownRow_ = row;
  const bool valid = row >= 0 && row < static_cast<int>(sessions_.size());
  const bool password = valid && sessions_[std::size_t(row)].HasPassword();
  PasswordEdit.SetVisible(password);
  PasswordCaption.SetVisible(password);
  if (!password && FocusedWidget() == &PasswordEdit) SetFocus(&SessionList);
  if (Busy()) return;
  if (!valid) {
    InfoLabel.SetText("");
    return;
  }
  const std::string& name = sessions_[std::size_t(row)].Name;
  const int column = SessionList.Columns()[1].width - 6;
  InfoLabel.SetText(TextWidth(name, style::kDialogText) > column ? name : "");
}

bool SessionsDialog::JoinClicked() {
  host_.PlayCue(cue::SoftClick);
  const int row = SessionList.Selected();
  if (joining_ || row < 0 || row >= static_cast<int>(sessions_.size())) return false;
  const LobbySession session = sessions_[std::size_t(row)];
  const JoinVerdict verdict = CheckJoin(session, PasswordEdit.Text());
  InfoLabel.SetText(std::string(JoinVerdictText(verdict)));
  if (verdict != JoinVerdict::Ok) return false;
  joining_ = true;
  const std::string password = session.HasPassword() ? PasswordEdit.Text() : "";
  network_.JoinSession(session, password, [this](const std::string& refusal) {
    joining_ = false;
    if (refusal.empty()) {
      EndModal(kResultOk);
    } else {
      InfoLabel.SetText(refusal);
    }
  });
  return false;
}

}  // namespace vlm
