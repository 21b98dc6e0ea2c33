// The main window as the pages see it: the match and the network session as views, the moves
// from page to page by code, the requests for dialogs, the lobby and the network game, this
// machine's actions and the set-up, the settings and the message lines. The sprites, pictures,
// pointer and cues a page uses come with it when it is made (shell/pages/page_parts.h).
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "profiles/screen_codes.h"
#include "rules/action.h"
#include "rules/match_setup.h"

namespace vlm {

namespace net {
class NetSession;
}

class Match;
struct GameSettings;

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
  // The team page's next: a network host settles the teams (the players' connections move with
  // them) and sends every client the match it set up; a local match starts.
  StartTeamMatch,
  // This machine leaves its network game (the waiting room's back button, the in-game menu's
  // quit, the end of a match): a client tells its host, a host every client and stops; no way
  // back is kept.
  LeaveNetworkGame,
  Rejoin,  // the network screen's Rejoin: the kept ticket's host is asked for the seat back
  Quit,    // the main window closes: shutdown, and the loop ends
};

// The way back into a network match this machine lost, as the network screen shows it.
struct RejoinView {
  bool Kept = false;    // a ticket is kept in the settings file
  bool Asking = false;  // the rejoin is asked for and its answer has not come
};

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
  // This machine's action: in a network match through the session (sent when the rules take
  // it; a client's own play waits for the host's echo), otherwise through the rules' door.
  virtual ActionResult Submit(const Action& action) = 0;
  // The host's remove mark: that seat's player is sent away; false when no player sits there.
  virtual bool RemoveSeat(int seat) = 0;

  // The moves from page to page: entering a page makes it current and shows it (with what
  // entering the title, the waiting room or the network screen means); hiding a page hides its
  // buttons and leaves the current page as it is.
  virtual void ShowPage(Screen page) = 0;
  virtual void HidePage(Screen page) = 0;
  // The current page's code, which only the moves change.
  virtual Screen ScreenState() const = 0;
  // What a page's button asks for besides another page.
  virtual void Ask(PageRequest request) = 0;

  virtual const GameSettings& Settings() const = 0;
  // Message lines, oldest first.
  virtual const std::deque<std::string>& MessageLines() const = 0;
  virtual void AddChatLine(const std::string& line) = 0;

  // This machine's network session as a view.
  virtual const net::NetSession& Net() const = 0;
  // For a host without the lobby: where the others join, e.g. "Others join at 192.168.1.5:1212";
  // empty otherwise.
  virtual std::string DirectAddressLine() const = 0;
  virtual RejoinView Rejoin() const = 0;
};

}  // namespace vlm
