// The main window object: owns the match, the pictures, the sprites and the pages, and turns the
// platform's events and timers into the game's handlers.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "net/rejoin_ticket.h"
#include "platform/cues.h"
#include "profiles/screen_codes.h"
#include "shell/pages/page_host.h"
#include "shell/pages/page_parts.h"
#include "shell/shell_state.h"
#include "shell/timer_names.h"

namespace vlm {

namespace net {
class LobbyLink;
class SocketFdWatch;
class NetSession;
}  // namespace net
class MainNetShell;

class Match;
struct MatchSetup;
struct MediaSet;
class MediaLoading;
struct Platform;
struct GameSettings;
struct GameSprites;
class MainMatchEvents;
class ExpertTurns;
class MainSetupHost;
class RandomSource;
class SetupChain;
class MainNetworkSetup;
class ShownState;
class CuePlayer;
class PendingJoin;
class PageMoves;
class RejoinKeeper;
struct Pages;
class Page;

// Mouse buttons as the surface events report them.
enum : uint8_t { kButtonLeft = 0, kButtonRight = 1, kButtonMiddle = 2, kButtonNone = 3 };

// Keeps the loop, the settings and which page is current; the pages do the rest.
class MainWindow : private PageHost, private PagePointer, private PageCues {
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

  // One platform event (mouse, keys, window) in surface pixels, handed to the current page.
  void HandleEvent(const SDL_Event& event);
  // One whole frame: the update, then the drawing.
  void FrameTick(int lagCount);
  // A frame's update (the loop's frame handler); it marks the frame changed when the page's
  // update moved anything shown.
  void UpdateFrame(int lagCount);
  // Draws the current page (the loop's draw handler, run when something shown changed).
  void DrawFrame();

  // Flips FullScreen and re-creates the surface (Alt+Enter, the options dialog).
  void ToggleFullScreen();

  Match& match() { return *match_; }
  MediaSet& media() { return *media_; }
  GameSettings& settings() { return *settings_; }
  GameSprites& sprites() { return *sprites_; }
  Platform& platform() { return platform_; }
  Pages& pages() { return *pages_; }
  ExpertTurns& expertTurns() { return *expertTurns_; }
  PageMoves& moves() { return *moves_; }
  // The folder of "VLM.ini", "players.ini" and "st.dat" (the executable's in a build folder).
  const std::string& ExeFolder() const { return exeFolder_; }
  // The picture collections are read from here; set before StartUp, ExeFolder()/Media/ otherwise.
  void SetMediaFolder(std::string folder);
  // The collections already loading (the game starts them before the window opens, so they load
  // meanwhile), from the folder they name; StartUp takes them. Without it StartUp starts
  // loading them itself, from the media folder.
  void UseMediaLoading(std::unique_ptr<MediaLoading> loading);
  Screen ScreenState() const override { return state_.Current; }
  std::deque<std::string>& MessageLines() { return state_.Lines; }

  // The dialogs' random rolls (the computer's portrait): a generator of their own.
  int RandomBelow(int below);
  // The fallen castles' shake: a generator of its own, so shaking never changes a card dealt.
  int ShakeBelow(int below);

  // --- Network play ------------------------------------------------------------------------
  // The port both roles use; set before StartUp (--port N), 1212 otherwise.
  void SetNetPort(uint16_t port) { netPort_ = port; }
  net::NetSession& Net() { return *net_; }
  const net::NetSession& Net() const override { return *net_; }
  // Listening as host or connected as client.
  bool Networked() const;
  // The host's player registers the session (seat count and battle type already chosen) and
  // the waiting room opens; false when the lobby or the port said no.
  bool HostNetworkGame(const std::string& sessionName, const std::string& password);
  // The client role joins a session's host and the waiting room opens.
  void JoinNetworkGame(const std::string& ip, int maxPlayers, const std::string& gameType,
                       const std::string& password = {});
  // The lobby's dialogs and the session this machine offers.
  MainNetworkSetup& networkSetup() { return *networkSetup_; }
  // The ticket back into a network match this machine lost, as "VLM.ini" keeps it; the network
  // roles hand a new one (or nullopt) as the match runs, starts afresh or ends.
  const std::optional<net::RejoinTicket>& RejoinTicket() const;
  void RereadRejoinTicket();
  void KeepRejoinTicket(const std::optional<net::RejoinTicket>& ticket);
  void ForgetRejoinTicket() { KeepRejoinTicket(std::nullopt); }
  // The network screen's "Rejoin": asks the host of the kept ticket for the seat back.
  void RejoinKeptGame();
  bool Rejoining() const;
  // Starts the match set up by the caller and shows the board (single player, hot seat duel).
  void StartLocalMatch(const MatchSetup& setup);

  // The moves from page to page (shell/page_moves.h).
  void ShowPage(Screen page) override;
  void HidePage(Screen page) override;

  // Messages, cues and errors, for the pages, the dialogs and the network roles.
  void PlayCue(int index) override;
  void AddChatLine(const std::string& line) override;
  void ShowErrorMessage(const std::string& text);
  int MouseX() const override;
  int MouseY() const override;
  // The chat line being typed.
  const std::string& ChatBuffer() const override { return chatBuffer_; }

 private:
  // What the pages ask of the main window.
  const Match& GetMatch() const override { return *match_; }
  void EditSetup(const std::function<void(MatchSetup&)>& edit) override;
  void SeatMatch(const MatchSetup& setup) override;
  void StartMatch(const MatchSetup& setup) override;
  void StartTeamMatch();
  const GameSettings& Settings() const override { return *settings_; }
  void Ask(PageRequest request) override;
  std::string DirectAddressLine() const override;
  ActionResult Submit(const Action& action) override;
  bool RemoveSeat(int seat) override;
  const std::deque<std::string>& MessageLines() const override { return state_.Lines; }
  RejoinView Rejoin() const override;
  // The pointer and the cues as the pages see them.
  void SetHandCursor(bool hand) override;
  double SpriteOffset() const override;
  bool ProfileDialogOpen() const override { return state_.ProfileDialogOpen; }
  void SetClickSound(int cue) override { state_.ClickSound = cue; }
  int ClickSound() const override { return state_.ClickSound; }
  // A computer turn left running must not end a turn of the next match.
  void StopComputerTimers();
  // This machine's departure from its network game (PageRequest::LeaveNetworkGame).
  void AnnounceDeparture();

  // The surface's mouse events and the keys, dispatched to the current page.
  void SurfaceClick(int x, int y);
  void SurfaceMouseDown(int button, int x, int y);
  void SurfaceMouseUp();
  void SurfaceMouseMove(int x, int y);
  void KeyDown(SDL_Keycode key, uint16_t mod);
  // Typed characters go into the chat line while networked.
  void TextTyped(const char* text);
  Page* CurrentPage();

  // Timers.
  void RegisterTimers();
  void ScoreTimerFired();
  void BuildTimerFired();
  void ChatTimerFired();
  void PlayAgainTimerFired();
  void CompEndTurnTimerFired();

  // Both portraits at y 3 and both panel frames at y 0, after start-up and a full-screen switch.
  void PlacePanelsAtTop();
  void SaveShutdownSettings();
  SDL_Surface* Surface();

  Platform& platform_;
  std::string exeFolder_;
  std::string mediaFolder_;
  uint64_t seed_;
  bool closed_ = false;
  uint8_t mouseButtonState_ = kButtonNone;
  int grabX_ = 0, grabY_ = 0;
  std::string chatBuffer_;
  ShellState state_;
  std::unique_ptr<RandomSource> deckRandom_;    // the deck's, for the match
  std::unique_ptr<RandomSource> shakeRandom_;   // the fallen castles' shake
  std::unique_ptr<RandomSource> dialogRandom_;  // the dialogs' computer-portrait roll
  std::unique_ptr<Match> match_;
  std::unique_ptr<MediaLoading> mediaLoading_;
  std::unique_ptr<MediaSet> media_;
  std::unique_ptr<GameSettings> settings_;
  std::unique_ptr<GameSprites> sprites_;
  std::unique_ptr<CuePlayer> cues_;
  std::unique_ptr<MainMatchEvents> events_;
  std::unique_ptr<ExpertTurns> expertTurns_;
  std::unique_ptr<MainSetupHost> setupHost_;
  std::unique_ptr<SetupChain> setupChain_;
  std::unique_ptr<MainNetworkSetup> networkSetup_;
  std::unique_ptr<ShownState> shownState_;
  std::unique_ptr<Pages> pages_;
  std::unique_ptr<PageMoves> moves_;
  uint16_t netPort_ = 1212;
  std::unique_ptr<net::SocketFdWatch> socketWatch_;
  std::unique_ptr<net::LobbyLink> lobby_;
  std::unique_ptr<PendingJoin> pendingJoin_;
  std::unique_ptr<MainNetShell> netShell_;
  std::unique_ptr<net::NetSession> net_;
  std::unique_ptr<RejoinKeeper> rejoin_;
};

}  // namespace vlm
