// The main window as the pages see it: the match, the sprites and pictures, the settings, the
// mouse, the click's cue, the message lines and the page that is current.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/cues.h"
#include "profiles/screen_codes.h"
#include "rules/match_setup.h"

namespace vlm {

namespace net {
class NetSession;
}

class Match;
class SetupChain;
class MainNetworkSetup;
struct GameSettings;
struct GameSprites;
struct MediaSet;

class PageHost {
 public:
  virtual ~PageHost() = default;

  virtual Match& GetMatch() = 0;
  virtual GameSprites& Sprites() = 0;
  virtual const MediaSet& Media() const = 0;
  virtual GameSettings& Settings() = 0;
  // The moves from page to page: entering a page shows it and makes it current (with what
  // entering the title or the waiting room means for the match); hiding a page hides its
  // buttons and leaves the current page as it is.
  virtual void ShowPage(Screen page) = 0;
  virtual void HidePage(Screen page) = 0;
  // The set-up dialogs the menus open.
  virtual SetupChain& Setup() = 0;
  // The host dialog, the session browser and the session this machine offers.
  virtual MainNetworkSetup& Network() = 0;

  // The current page's code; a page entered with Show(true) makes itself current.
  virtual Screen ScreenState() const = 0;
  virtual void SetScreenState(Screen state) = 0;

  // Mouse position in surface pixels, read anew as the hover tests do.
  virtual int MouseX() const = 0;
  virtual int MouseY() const = 0;
  virtual void SetHandCursor(bool hand) = 0;
  // The sprite engine's horizontal offset; 0 on every page but the board.
  virtual double SpriteOffset() const = 0;

  // The cue played once the click has been handled (cue::None for none).
  virtual void SetClickSound(int cue) = 0;
  virtual int ClickSound() const = 0;
  // A cue played at once, when the Sound setting is on.
  virtual void PlayCue(int cue) = 0;

  // Message lines, oldest first.
  virtual const std::deque<std::string>& MessageLines() const = 0;
  virtual void AddChatLine(const std::string& line) = 0;
  virtual void ClearChat() = 0;
  // The chat line being typed.
  virtual const std::string& ChatBuffer() const = 0;
  // True while a profile dialog (creation, player list, hot-seat selection) is open.
  virtual bool ProfileDialogOpen() const = 0;

  // A computer turn left running must not end a turn of the next match.
  virtual void StopComputerTimers() = 0;
  // Closes the main window: shutdown, and the loop ends.
  virtual void CloseMainWindow() = 0;

  // This machine's network session, and whether it listens as host or is connected as client.
  virtual net::NetSession& Net() = 0;
  virtual bool Networked() const = 0;
  // Network play: the leave message of the waiting room's back button; whether this machine
  // hosts the match being set up; the host's match set-up sent to every client.
  virtual void AnnounceDeparture() {}
  virtual bool NetworkSetUp() const { return false; }
  // from: the seats the players were moved from when the teams were settled.
  virtual void BroadcastMatchSetup(const SeatMoves& /*from*/) {}
};

}  // namespace vlm
