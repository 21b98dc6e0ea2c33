#include "netdialogs/sessions_dialog.h"

#include "media/media_set.h"
#include "profiles/pictures.h"
#include "profiles/setup_host.h"
#include "profiles/setup_results.h"

namespace vlm {
SessionsDialog::SessionsDialog(SetupHost& host, NetworkSetup& network)
    : Dialog("TdSessions", {210, 110, 380, 370}), host_(host), network_(network) {
  Add(Backdrop, "Image1");
  Add(SessionList, "lvSessions");
  Add(InfoLabel, "LInfo");
  Add(PasswordCaption, "IPass");
  Add(PasswordEdit, "EPass");
  Add(BackButton, "<< Back");
  Add(RefreshButton, "Refresh");
  Add(JoinButton, "Join");
  PasswordEdit.SetPasswordChar('*');
  SessionList.OnClick([this] { ShowPasswordFor(SessionList.Selected()); });
  BackButton.OnClick([this] {
    host_.PlayCue(cue::SoftClick);
    return true;
  });
  RefreshButton.OnClick([this] {
    RefreshSessionList();
    ShowPasswordFor(SessionList.Selected());
    host_.PlayCue(cue::SoftClick);
    return false;
  });
  JoinButton.OnClick([this] { return JoinClicked(); });
}

int SessionsDialog::Open() {
  if (!network_.ProbeLobby()) {
    host_.AddChatLine(std::string(kLobbyUnreachableLine));
    return kResultNone;
  }
  host_.PlayCue(cue::SoftClick);
  RefreshSessionList();
  return host_.RunModal(*this);
}

void SessionsDialog::RefreshSessionList() {
  SessionList.Clear();
  sessions_.clear();
  std::string error;
  if (!network_.ListSessions(sessions_, error)) {
    sessions_.clear();
    host_.ShowMessage(error);
    return;
  }
  for (const LobbySession& s : sessions_) {
    const auto row = SessionListRow(s);
    SessionList.AddRow({row.begin(), row.end()});
  }
  if (SessionList.Count() > 0) {
    SessionList.SetSelected(0);
    SessionList.SetCurrent(0);
  }
}

void SessionsDialog::Activated() {
  MoveTo(210, 110);
  Backdrop.Show(FindPicture(host_.Media().IL_Units, "sessions"));
  PasswordCaption.Show(FindPicture(host_.Media().IL_Units, "password"));
  InfoLabel.SetText("");
  ShowPasswordFor(-1);
  if (SessionList.Count() > 0) {
    SessionList.SetSelected(SessionList.Current());
    ShowPasswordFor(SessionList.Selected());
  }
  SetFocus(&SessionList);
}

void SessionsDialog::ShowPasswordFor(int row) {
  const bool shown = row >= 0 && row < static_cast<int>(sessions_.size()) &&
                     sessions_[std::size_t(row)].HasPassword();
  PasswordEdit.SetVisible(shown);
  PasswordCaption.SetVisible(shown);
  if (!shown && FocusedWidget() == &PasswordEdit) SetFocus(&SessionList);
}

bool SessionsDialog::JoinClicked() {
  host_.PlayCue(cue::SoftClick);
  const int row = SessionList.Selected();
  if (row < 0 || row >= static_cast<int>(sessions_.size())) return false;
  const LobbySession session = sessions_[std::size_t(row)];
  if (session.HasPassword() && !network_.PasswordAccepted(session, PasswordEdit.Text())) {
    InfoLabel.SetText(kWrongPassword);
    return false;
  }
  if (!SessionHasFreeSeat(session)) {
    InfoLabel.SetText(kSessionFull);
    return false;
  }
  InfoLabel.SetText(kJoining);
  network_.JoinSession(session);
  EndModal(kResultOk);
  return false;
}

}  // namespace vlm
