#include "shell/setup_host_impl.h"

#include "platform/platform.h"
#include "shell/main_window.h"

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
int MainSetupHost::ScreenState() const {
  return main_.ScreenState;
}
void MainSetupHost::SetScreenState(int state) {
  main_.ScreenState = static_cast<uint8_t>(state);
}
void MainSetupHost::ShowTitle(bool on) {
  main_.ShowTitle(on);
}
void MainSetupHost::ShowGameTypeMenu(bool on) {
  main_.ShowGameTypeMenu(on);
}
void MainSetupHost::ShowNetworkMenu(bool on) {
  main_.ShowNetworkMenu(on);
}
void MainSetupHost::ShowBattleMenu3(bool on) {
  main_.ShowBattleMenu3(on);
}
void MainSetupHost::ShowBattleMenu4(bool on) {
  main_.ShowBattleMenu4(on);
}

void MainSetupHost::StartMatchAndShowBoard() {
  main_.HideMenuButtons();
  main_.StartLocalMatch();
}

void MainSetupHost::ShowLargePortrait(int portrait) {
  main_.ShowLargePortrait(portrait);
}
void MainSetupHost::AddChatLine(const std::string& line) {
  main_.AddChatLine(line);
}

std::string MainSetupHost::LastChatLine() const {
  return main_.MessageLines.empty() ? std::string() : main_.MessageLines.back();
}

void MainSetupHost::ClearChat() {
  main_.MessageLines.clear();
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
  main_.ProfileDialogOpen = open;
}
int MainSetupHost::RandomBelow(int below) {
  return main_.RandomBelow(below);
}

}  // namespace vlm
