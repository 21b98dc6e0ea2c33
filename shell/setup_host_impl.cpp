#include "shell/setup_host_impl.h"

#include "platform/platform.h"
#include "shell/main_window.h"
#include "shell/pages/pages.h"

namespace vlm {

Match& MainSetupHost::GetMatch() {
  return main_.match();
}
const MediaSet& MainSetupHost::Media() const {
  return main_.media();
}
GameSettings& MainSetupHost::Settings() {
  return main_.settings();
}
std::filesystem::path MainSetupHost::ExeFolder() const {
  return main_.ExeFolder();
}
Screen MainSetupHost::ScreenState() const {
  return main_.screenState_;
}
void MainSetupHost::SetScreenState(Screen state) {
  main_.screenState_ = state;
}
void MainSetupHost::ShowTitle(bool on) {
  main_.pages().title.Show(on);
}
void MainSetupHost::ShowGameTypeMenu(bool on) {
  main_.pages().gameType.Show(on);
}
void MainSetupHost::ShowNetworkMenu(bool on) {
  main_.pages().network.Show(on);
}
void MainSetupHost::ShowBattleMenu3(bool on) {
  main_.pages().battle3.Show(on);
}
void MainSetupHost::ShowBattleMenu4(bool on) {
  main_.pages().battle4.Show(on);
}

void MainSetupHost::StartMatchAndShowBoard(const MatchSetup& setup) {
  main_.pages().HideMenuButtons();
  main_.StartLocalMatch(setup);
}

void MainSetupHost::ShowLargePortrait(int portrait) {
  main_.pages().board.ShowLargePortrait(portrait);
}
void MainSetupHost::AddChatLine(const std::string& line) {
  main_.AddChatLine(line);
}

std::string MainSetupHost::LastChatLine() const {
  return main_.messageLines_.empty() ? std::string() : main_.messageLines_.back();
}

void MainSetupHost::ClearChat() {
  main_.messageLines_.clear();
}
void MainSetupHost::PlayCue(int index) {
  main_.PlayCue(index);
}
void MainSetupHost::PlayKlik() {
  main_.platform().audio.PlayKlik();
}
void MainSetupHost::ToggleFullScreen() {
  main_.ToggleFullScreen();
}
int MainSetupHost::RunModal(Overlay& dialog) {
  return main_.platform().loop.RunModal(dialog);
}
void MainSetupHost::ShowMessage(const std::string& text) {
  main_.ShowErrorMessage(text);
}
void MainSetupHost::SetProfileDialogOpen(bool open) {
  main_.profileDialogOpen_ = open;
}
int MainSetupHost::RandomBelow(int below) {
  return main_.RandomBelow(below);
}

}  // namespace vlm
