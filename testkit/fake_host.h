// A stand-in for the main window that records what the set-up dialogs ask of it.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "media/media_set.h"
#include "platform/overlay.h"
#include "profiles/settings.h"
#include "profiles/setup_host.h"
#include "rules/match.h"
#include "testkit/temp_folder.h"

namespace vlm::testing {

// A main window stand-in: records what the dialogs ask of it, in order.
class FakeHost : public SetupHost {
 public:
  FakeHost() : match_(events_, random_) {}

  Match& GetMatch() override { return match_; }
  const MediaSet& Media() const override { return media_; }
  GameSettings& Settings() override { return settings_; }
  std::filesystem::path ExeFolder() const override { return folder_.path(); }

  Screen ScreenState() const override { return screen_; }
  void SetScreenState(Screen state) override { screen_ = state; }
  void ShowTitle(bool on) override { Page("title", on, Screen::Title); }
  void ShowGameTypeMenu(bool on) override { Page("gametype", on, Screen::GameType); }
  void ShowNetworkMenu(bool on) override { Page("network", on, Screen::Network); }
  void ShowBattleMenu3(bool on) override { Page("battle3", on, Screen::Battle3); }
  void ShowBattleMenu4(bool on) override { Page("battle4", on, Screen::Battle4); }
  void StartMatchAndShowBoard(const MatchSetup& setup) override {
    match_.Seat(setup);
    calls.push_back("start");
    screen_ = Screen::Board;
  }
  void ShowLargePortrait(int portrait) override {
    calls.push_back("large:" + std::to_string(portrait));
  }

  void AddChatLine(const std::string& line) override { chat.push_back(line); }
  std::string LastChatLine() const override { return chat.empty() ? "" : chat.back(); }
  void ClearChat() override {
    chat.clear();
    calls.push_back("clearchat");
  }

  void PlayCue(int index) override {
    if (settings_.Sound) calls.push_back("cue:" + std::to_string(index));
  }
  void PlayKlik() override { calls.push_back("klik"); }

  void ToggleFullScreen() override {
    settings_.FullScreen = !settings_.FullScreen;
    calls.push_back("togglefullscreen");
  }
  // Shows the dialog and lets the test's script for its class act; returns its result.
  int RunModal(Overlay& dialog) override {
    calls.push_back(std::string("modal:") + dialog.ClassName());
    dialog.Reopen();
    dialog.OnShow();
    auto& script = scripts[dialog.ClassName()];
    if (!script.empty()) {
      auto step = script.front();
      script.pop_front();
      step();
    }
    if (!dialog.Closed()) dialog.Close(kResultCancel);
    return dialog.Result();
  }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void SetProfileDialogOpen(bool open) override {
    calls.push_back(open ? "profiles:open" : "profiles:closed");
  }
  int RandomBelow(int below) override {
    if (randoms.empty()) return 0;
    const int value = randoms.front() % below;
    randoms.pop_front();
    return value;
  }

  const TempFolder& folder() const { return folder_; }

  std::vector<std::string> calls;
  std::vector<std::string> chat;
  std::vector<std::string> messages;
  std::deque<int> randoms;
  std::map<std::string, std::deque<std::function<void()>>> scripts;

 private:
  void Page(const char* name, bool on, Screen code) {
    calls.push_back(std::string(name) + (on ? ":on" : ":off"));
    if (on) screen_ = code;
  }

  TempFolder folder_;
  MatchEvents events_;
  SeededRandom random_{1};
  Match match_;
  MediaSet media_;
  GameSettings settings_;
  Screen screen_ = Screen::Title;
};

}  // namespace vlm::testing
