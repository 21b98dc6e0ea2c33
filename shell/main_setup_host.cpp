#include "shell/main_setup_host.h"

#include "platform/message_box.h"
#include "platform/platform.h"
#include "rules/match.h"
#include "rules/random.h"
#include "shell/page_moves.h"
#include "shell/pages/pages.h"
#include "shell/shell_state.h"

namespace vlm {

Screen MainSetupHost::ScreenState() const {
  return p_.state.Current;
}
void MainSetupHost::SetScreenState(Screen state) {
  p_.moves.MakeCurrent(state);
}
void MainSetupHost::ShowOrHide(Screen page, bool on) {
  on ? p_.moves.Show(page) : p_.moves.Hide(page);
}
void MainSetupHost::ShowTitle(bool on) {
  ShowOrHide(Screen::Title, on);
}
void MainSetupHost::ShowGameTypeMenu(bool on) {
  ShowOrHide(Screen::GameType, on);
}
void MainSetupHost::ShowNetworkMenu(bool on) {
  ShowOrHide(Screen::Network, on);
}
void MainSetupHost::ShowBattleMenu3(bool on) {
  ShowOrHide(Screen::Battle3, on);
}
void MainSetupHost::ShowBattleMenu4(bool on) {
  ShowOrHide(Screen::Battle4, on);
}

void MainSetupHost::StartMatchAndShowBoard(const MatchSetup& setup) {
  p_.pages.HideMenuButtons();
  p_.match.Start(setup);
  p_.moves.Show(Screen::Board);
}

void MainSetupHost::ShowLargePortrait(int portrait) {
  p_.pages.board.ShowLargePortrait(portrait);
}
void MainSetupHost::AddChatLine(const std::string& line) {
  p_.state.AddLine(line);
}
std::string MainSetupHost::LastChatLine() const {
  return p_.state.LastLine();
}
void MainSetupHost::ClearChat() {
  p_.state.Lines.clear();
}
void MainSetupHost::PlayCue(int index) {
  p_.cues.Play(index);
}
void MainSetupHost::PlayKlik() {
  p_.cues.PlayKlik();
}
int MainSetupHost::RunModal(Overlay& dialog) {
  return p_.platform.loop.RunModal(dialog);
}
void MainSetupHost::ShowMessage(const std::string& text) {
  vlm::ShowMessage(p_.platform.loop, text);
}
void MainSetupHost::SetProfileDialogOpen(bool open) {
  p_.state.ProfileDialogOpen = open;
}
int MainSetupHost::RandomBelow(int below) {
  return p_.dialogRandom.Below(below);
}

}  // namespace vlm
