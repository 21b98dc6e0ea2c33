// The set-up dialogs' host: the match, the pictures, the settings, the menu pages they open and
// the board they start, the message lines and the loop that runs them.
#pragma once

#include <functional>
#include <string>

#include "profiles/setup_host.h"

namespace vlm {

class CuePlayer;
class RandomSource;
class PageMoves;
struct Pages;
struct Platform;
struct ShellState;

class MainSetupHost : public SetupHost {
 public:
  struct Parts {
    ShellState& state;
    const CuePlayer& cues;
    Platform& platform;
    Match& match;
    const MediaSet& media;
    GameSettings& settings;
    Pages& pages;
    PageMoves& moves;
    RandomSource& dialogRandom;  // the computer's portrait roll
    std::string exeFolder;
    std::function<void()> toggleFullScreen;
  };
  explicit MainSetupHost(Parts parts) : p_(std::move(parts)) {}

  Match& GetMatch() override { return p_.match; }
  const MediaSet& Media() const override { return p_.media; }
  GameSettings& Settings() override { return p_.settings; }
  std::filesystem::path ExeFolder() const override { return p_.exeFolder; }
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
  void ToggleFullScreen() override { p_.toggleFullScreen(); }
  int RunModal(Overlay& dialog) override;
  void ShowMessage(const std::string& text) override;
  void SetProfileDialogOpen(bool open) override;
  int RandomBelow(int below) override;

 private:
  // The moves every page operation goes through.
  void ShowOrHide(Screen page, bool on);

  Parts p_;
};

}  // namespace vlm
