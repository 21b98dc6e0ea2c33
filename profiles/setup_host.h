// What the set-up dialogs need from the main window.
#pragma once

#include <filesystem>
#include <string>

#include "profiles/screen_codes.h"

namespace vlm {

class Match;
struct MatchSetup;
class Overlay;
struct MediaSet;
struct GameSettings;

// What the set-up dialogs need from the main window. The game shell implements it; tests fake
// it.
class SetupHost {
 public:
  virtual ~SetupHost() = default;

  // The match the dialogs seat players into (SeatCount, BattleType, Player[i].PlayerName,
  // .Portrait, .Computer, CurrentSeat, TargetSeat, GameMode).
  virtual Match& GetMatch() = 0;
  virtual const MediaSet& Media() const = 0;
  virtual GameSettings& Settings() = 0;
  // The folder holding "VLM.ini" and "players.ini".
  virtual std::filesystem::path ExeFolder() const = 0;

  // --- Screen flow --------------------------------------------------------------------------
  virtual Screen ScreenState() const = 0;
  virtual void SetScreenState(Screen state) = 0;
  // Page operations: show (true) or hide (false) the page's buttons; with true the page becomes
  // current.
  virtual void ShowTitle(bool on) = 0;
  virtual void ShowGameTypeMenu(bool on) = 0;
  virtual void ShowNetworkMenu(bool on) = 0;
  virtual void ShowBattleMenu3(bool on) = 0;
  virtual void ShowBattleMenu4(bool on) = 0;
  // Starts the described match (Match::Start), then the board.
  virtual void StartMatchAndShowBoard(const MatchSetup& setup) = 0;
  // The board's large portrait sprite shows IL_PlayersBig item `portrait`.
  virtual void ShowLargePortrait(int portrait) = 0;

  // --- Message lines (MessageLines)
  // ---------------------------------------------------------------
  virtual void AddChatLine(const std::string& line) = 0;
  // The newest line, empty when there is none.
  virtual std::string LastChatLine() const = 0;
  virtual void ClearChat() = 0;

  // --- Sound --------------------------------------------------------------------------------
  // Sample `index` of the cue library, played only when the Sound setting is on.
  virtual void PlayCue(int index) = 0;
  // The check boxes' own click sample; the caller decides whether it sounds.
  virtual void PlayKlik() = 0;

  // --- Window and dialogs -------------------------------------------------------------------
  // Flips FullScreen and re-creates the surface in the new mode.
  virtual void ToggleFullScreen() = 0;
  // Runs `dialog` modally (the page behind keeps being drawn and timed); returns its result.
  virtual int RunModal(Overlay& dialog) = 0;
  // A modal message box with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  // True while a profile dialog is open (the game-type screen hides its descriptions then).
  virtual void SetProfileDialogOpen(bool open) = 0;

  // A uniformly drawn number 0 .. below-1.
  virtual int RandomBelow(int below) = 0;
};

}  // namespace vlm
