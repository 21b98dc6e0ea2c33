// What the network roles ask of the game around them: pages, message lines, the large portrait
// and the error dialog. The main window implements it; tests record it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/rejoin_ticket.h"

namespace vlm::net {

class NetShell {
 public:
  virtual ~NetShell() = default;
  // Append a line to the message lines.
  virtual void AddChatLine(const std::string& line) = 0;
  // The application's error dialog (a client's socket errors, a client's unreadable number).
  virtual void ShowError(const std::string& text) = 0;
  // Leave the waiting room and show the board: the match has begun on this machine.
  virtual void ShowBoardFromWaitingRoom() = 0;
  // Host of a Team battle: leave the waiting room for the page for arranging teams.
  virtual void ShowTeamPageFromWaitingRoom() = 0;
  // Host: a seat was freed while the team page was up; back to the waiting room.
  virtual void BackToWaitingRoom() = 0;
  // HideBoard and the main menu (the host left, or this client's departure was confirmed).
  virtual void LeaveToMainMenu() = 0;
  // The large portrait of the left panel shows portrait `portrait` (seat 0's on a client).
  virtual void ShowLargePortrait(int portrait) = 0;
  // The reveal code arrived: the other seats' hands are shown face up from now on.
  virtual void RevealHands() {}
  // The match was taken up from the host's snapshot: the board shows the current seat's turn as
  // it stands now.
  virtual void MatchResumed() {}
  // The game's one clock, and a wake: Tick is to run at about `atMs` (0: no wake wanted).
  virtual uint64_t NowMs() = 0;
  virtual void WakeAt(uint64_t atMs) = 0;
  // Before the start the host confirmed that this machine's seat is given up: the answer to its
  // own departure, or the host sent its player away. LeaveToMainMenu follows.
  virtual void SeatGivenUp() {}
  // The host of a password session took this machine's answer (`refusal` empty: the join goes
  // on) or turned it away ("Wrong password", ...), which has ended the session.
  virtual void PasswordAnswered(const std::string& refusal) { (void)refusal; }
  // Client: what takes this machine's seat back if its connection is lost: given once the match
  // runs and the host has sent the seat's token, and again with each new token (after a
  // rejoin); nothing when the match is over here, the player left on purpose, or the host
  // refused the ticket. The token is a secret: it is never shown.
  virtual void RejoinTicketChanged(const std::optional<RejoinTicket>& ticket) { (void)ticket; }
  // Connecting to the host failed; `code` is the socket error (an errno or kHostNotFound), 0 for
  // a rejoin the host refused or did not answer (`text` is then the whole line, "The host did
  // not give the seat back: ...").
  virtual void JoinFailed(const std::string& address, int code, const std::string& text) {
    (void)address;
    (void)code;
    ShowError(text);
  }
};

}  // namespace vlm::net
