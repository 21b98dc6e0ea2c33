// The main window as the set-up dialogs see it.
#pragma once

#include "profiles/setup_host.h"

namespace vlm {

class MainWindow;

class MainSetupHost : public SetupHost {
 public:
  explicit MainSetupHost(MainWindow& main) : main_(main) {}

  Match& GetMatch() override;
  const MediaSet& Media() const override;
  GameSettings& Settings() override;
  std::filesystem::path ExeFolder() const override;
  Screen ScreenState() const override;
  void SetScreenState(Screen state) override;
  void ShowTitle(bool on) override;
  void ShowGameTypeMenu(bool on) override;
  void ShowNetworkMenu(bool on) override;
  void ShowBattleMenu3(bool on) override;
  void ShowBattleMenu4(bool on) override;
  void StartMatchAndShowBoard(const MatchSetup& setup) override;
  void ShowLargePortrait(int portrait) override;
  void AddChatLine(const std::string& line) override;
  std::string LastChatLine() const override;
  void ClearChat() override;
  void PlayCue(int index) override;
  void PlayKlik() override;
  void ToggleFullScreen() override;
  int RunModal(Overlay& dialog) override;
  void ShowMessage(const std::string& text) override;
  void SetProfileDialogOpen(bool open) override;
  int RandomBelow(int below) override;

 private:
  MainWindow& main_;
};

}  // namespace vlm
