// The main window object: owns the match, the pictures, the sprites and the pages, and turns the
// platform's events and timers into the game's handlers.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "rules/cues.h"

namespace vlm {

class Match;
struct MediaSet;
struct Platform;
struct GameSettings;
struct GameSprites;
class MainMatchEvents;
class MainSetupHost;
class RandomSource;
class SetupChain;

// Page codes of the screen flow.
enum : uint8_t {
  kScreenCredits = 1,
  kScreenWaitingRoom = 2,
  kScreenTitle = 4,
  kScreenScoreView = 5,
  kScreenGameType = 6,
  kScreenNetwork = 7,
  kScreenBoard = 10,
  kScreenBattle3 = 11,
  kScreenBattle4 = 12,
  kScreenTeamPage = 13,
};

// The main window's timers on the loop.
inline constexpr const char* kTimerBuild = "TimerBuild";
inline constexpr const char* kTimerScore = "TimerScore";
inline constexpr const char* kTimerChat = "TimerChat";
inline constexpr const char* kTimerPlayAgain = "TimerPlayAgain";
inline constexpr const char* kTimerCompEndTurn = "TimerCompEndTurn";

// Mouse buttons as the surface events report them.
enum : uint8_t { kButtonLeft = 0, kButtonRight = 1, kButtonMiddle = 2, kButtonNone = 3 };

// The card flying from the hand to the middle of the screen after a play or discard.
struct FlyingCardState {
  int HoldFrames = 100;
  int HoldCount = 0;
  int MoveFrames = 30;
  int MoveCount = 0;
  double StepX = 0;
  double StepY = 0;
  int CardId = -1;
  int X = 0, Y = 0, Right = 0, Bottom = 0;
  int DestX = 0, DestY = 0;
};

class MainWindow {
 public:
  MainWindow(Platform& platform, std::string exeFolder, uint64_t seed);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Start-up in its fixed order. Returns the text of the failure (naming the file that could not
  // be read), or nothing when the game is ready; the caller reports the text and exits non-zero.
  std::optional<std::string> StartUp();
  // Shutdown: leaves a network game and stores "ShowHelp" 0 and the window's place.
  void ShutDown();
  bool Closed() const { return closed_; }

  // One platform event (mouse, keys, window) in surface pixels.
  void HandleEvent(const SDL_Event& event);

  // Timer and frame handlers.
  void FrameTick(int lagCount);
  void ScoreTimerFired();
  void BuildTimerFired();
  void ChatTimerFired();
  void PlayAgainTimerFired();
  void CompEndTurnTimerFired();

  // Surface mouse events and keys.
  void SurfaceClick();
  void SurfaceMouseDown(int button, int x, int y);
  void SurfaceMouseUp(int button, int x, int y);
  void SurfaceMouseMove(int x, int y);
  void KeyDown(SDL_Keycode key, uint16_t mod);
  void ToggleFullScreen();
  // The parts of the handlers by page: clicks on menu pages and the board, the board's right
  // button, the hover feedback of every page.
  void MenuClick();
  void BoardClick();
  void TeamPageClick();
  void BoardRightButton();
  void HoverFeedback(int x, int y);
  // Closes the main window (title screen's exit, Escape there): ShutDown and the loop ends.
  void CloseMainWindow();

  // Page operations of the screen flow.
  void ShowTitle(bool on);
  void ShowCredits(bool on);
  void ShowScoreView(bool on);
  void ShowGameTypeMenu(bool on);
  void ShowNetworkMenu(bool on);
  void ShowBattleMenu3(bool on);
  void ShowBattleMenu4(bool on);
  void ShowWaitingRoom(bool on);
  void ShowBoard(bool on);
  void HideBoard();
  void ShowTeamPage(bool on);
  // The team page's "next" before the match starts: players reseated so that the teams take
  // turns, blue roofs for team 0 and red ones for team 1.
  void SettleTeams();
  void SetInGameMenu(bool open);
  void QuitNetworkMatch();
  // Starts the match set up by the caller and shows the board (single player, hot seat duel).
  void StartLocalMatch();

  // Board pieces.
  void StartCardFlight(int slot);
  void ScrollStep(int delta);
  void WrapBoard();
  // The bounded row's counterpart of WrapBoard: seat 0 at its own place.
  void KeepBoundedRow();
  // Sets the scroll offset; the screen's own sprites keep their places on the screen.
  void SetScrollOffset(double offset);
  // The left panel's large portrait shows the seat's portrait, or a portrait by its index.
  void ShowSeatPortrait(int seat);
  void ShowLargePortrait(int portrait);
  // The set-up dialogs the menus open.
  enum class SetupStep { SinglePlayer, HotSeat, Network, Options };
  void RunSetup(SetupStep step);
  // Hides every menu page's buttons (a set-up dialog starting a match from any page).
  void HideMenuButtons();

  // Messages and cues.
  void AddChatLine(const std::string& line);
  void PlayCue(int index);
  // Soft click played at once (before a dialog opens).
  void PlaySoftClickNow();
  // The application's error dialog.
  void ShowErrorMessage(const std::string& text);

  // The 800 x 600 surface every frame is drawn into.
  SDL_Surface* Surface();
  void SetHandCursor(bool hand);

  // The game's one random generator.
  int RandomBelow(int below);

  // Mouse position in surface pixels, read anew as the hover tests do.
  int MouseX() const;
  int MouseY() const;

  Match& match() { return *match_; }
  MediaSet& media() { return *media_; }
  GameSettings& settings() { return *settings_; }
  GameSprites& sprites() { return *sprites_; }
  Platform& platform() { return platform_; }
  const std::string& ExeFolder() const { return exeFolder_; }

  // Public state read by the dialogs and the scripted driver.
  uint8_t ScreenState = kScreenTitle;
  uint8_t MouseButtonState = kButtonNone;
  int GrabX = 0, GrabY = 0;
  int ClickSound = cue::None;
  int HelpPage = -1;
  bool InGameMenuOpen = false;
  bool RevealHands = false;
  double ScrollOffset = 0;
  int ScrollVelocity = 0;
  std::deque<std::string> MessageLines;  // oldest first
  std::string ChatBuffer;
  FlyingCardState FlyingCard;
  // True while a profile dialog (creation, player list, hot-seat selection) is open; the
  // game-type screen hides its descriptions then.
  bool ProfileDialogOpen = false;

 private:
  void RegisterTimers();
  // Both portraits at y 3 and both panel frames at y 0, after start-up and a full-screen switch.
  void PlacePanelsAtTop();
  void SaveShutdownSettings();

  Platform& platform_;
  std::string exeFolder_;
  uint64_t seed_;
  bool closed_ = false;
  std::unique_ptr<RandomSource> random_;
  std::unique_ptr<Match> match_;
  std::unique_ptr<MediaSet> media_;
  std::unique_ptr<GameSettings> settings_;
  std::unique_ptr<GameSprites> sprites_;
  std::unique_ptr<MainMatchEvents> events_;
  std::unique_ptr<MainSetupHost> setupHost_;
  std::unique_ptr<SetupChain> setupChain_;
};

}  // namespace vlm
