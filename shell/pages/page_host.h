// The main window as the pages see it: the match and the network session as views, the moves
// from page to page by code, the requests for dialogs and the lobby, this machine's actions and
// the set-up, the sprites and pictures, the settings, the mouse, the click's cue and the message
// lines.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "net/rejoin_ticket.h"
#include "platform/cues.h"
#include "profiles/screen_codes.h"
#include "rules/action.h"
#include "rules/match_setup.h"

namespace vlm {

namespace net {
class NetSession;
}

class Match;

// What a page's button may ask of the game besides moving to another page.
enum class PageRequest {
  SinglePlayerSetup,  // the player list of a single-player duel
  HotSeatSetup,       // the hot-seat players
  NetworkSetup,       // the player list of a network game
  OptionsDialog,
  HostDialog,  // the network screen's host, join and join-by-address buttons
  SessionBrowser,
  JoinByAddress,
  HostChosenBattle,  // a battle page picked the battle of a hosted game: register and wait
  StopOffering,      // the host's own session leaves the lobby
};
struct GameSettings;
struct GameSprites;
struct MediaSet;

class PageHost {
 public:
  virtual ~PageHost() = default;

  // The match as a view: it changes through Submit (an action of this machine) and the set-up
  // below.
  virtual const Match& GetMatch() const = 0;
  // The next match's set-up: edited, seated (seats and battle, not started yet) or started.
  virtual void EditSetup(const std::function<void(MatchSetup&)>& edit) = 0;
  virtual void SeatMatch(const MatchSetup& setup) = 0;
  virtual void StartMatch(const MatchSetup& setup) = 0;
  // The team page's next: a network host settles the teams (the players' connections move with
  // them) and sends every client the match it set up; a local match starts.
  virtual void StartTeamMatch() = 0;
  virtual GameSprites& Sprites() = 0;
  virtual const MediaSet& Media() const = 0;
  virtual const GameSettings& Settings() const = 0;
  // The moves from page to page: entering a page shows it and makes it current (with what
  // entering the title or the waiting room means for the match); hiding a page hides its
  // buttons and leaves the current page as it is.
  virtual void ShowPage(Screen page) = 0;
  virtual void HidePage(Screen page) = 0;
  // What a page's button asks for besides another page: a set-up dialog, a lobby dialog, the
  // hosted game's registration.
  virtual void Ask(PageRequest request) = 0;
  // For a host without the lobby: where the others join, e.g. "Others join at 192.168.1.5:1212";
  // empty otherwise.
  virtual std::string DirectAddressLine() const = 0;

  // The current page's code, which only the moves above change.
  virtual Screen ScreenState() const = 0;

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

  // Closes the main window: shutdown, and the loop ends.
  virtual void CloseMainWindow() = 0;

  // This machine's network session as a view, and whether it listens as host or is connected as
  // client.
  virtual const net::NetSession& Net() const = 0;
  virtual bool Networked() const = 0;
  // This machine's action: in a network match through the session (sent when the rules take
  // it; a client's own play waits for the host's echo), otherwise through the rules' door.
  virtual ActionResult Submit(const Action& action) = 0;
  // The host's remove mark: that seat's player is sent away; false when no player sits there.
  virtual bool RemoveSeat(int seat) = 0;
  // Network play: this machine's departure (the waiting room's back button, the in-game menu's
  // quit, the end of a match: a client tells its host, a host every client and stops).
  virtual void AnnounceDeparture() = 0;
  // The ticket back into a network match this machine lost, read again from the settings file,
  // the rejoin it offers, and whether one is under way.
  virtual const std::optional<net::RejoinTicket>& RejoinTicket() const {
    static const std::optional<net::RejoinTicket> none;
    return none;
  }
  virtual void RereadRejoinTicket() {}
  // The player leaves a network match on purpose: no way back is kept.
  virtual void ForgetRejoinTicket() {}
  virtual void RejoinKeptGame() {}
  virtual bool Rejoining() const { return false; }
};

}  // namespace vlm
