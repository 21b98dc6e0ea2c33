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
  p_.state.Current = state;
}
void MainSetupHost::ShowTitle(bool on) {
  on ? p_.moves.Show(Screen::Title) : p_.moves.Hide(Screen::Title);
}
void MainSetupHost::ShowGameTypeMenu(bool on) {
  p_.pages.gameType.Show(on);
}
void MainSetupHost::ShowNetworkMenu(bool on) {
  p_.pages.network.Show(on);
}
void MainSetupHost::ShowBattleMenu3(bool on) {
  p_.pages.battle3.Show(on);
}
void MainSetupHost::ShowBattleMenu4(bool on) {
  p_.pages.battle4.Show(on);
}

void MainSetupHost::StartMatchAndShowBoard(const MatchSetup& setup) {
  p_.pages.HideMenuButtons();
  p_.match.Start(setup);
  p_.pages.board.Show(true);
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
