#include "shell/main_net_shell.h"

#include <cctype>
#include <cerrno>

#include "net/net_session.h"
#include "net/socket_errors.h"
#include "platform/loop.h"
#include "platform/message_box.h"
#include "profiles/screen_codes.h"
#include "rules/match.h"
#include "shell/page_moves.h"
#include "shell/pages/pages.h"
#include "shell/pending_join.h"
#include "shell/rejoin_keeper.h"
#include "shell/shell_state.h"
#include "shell/sprites/game_sprites.h"
#include "shell/timer_names.h"

namespace vlm {

void MainNetShell::AddChatLine(const std::string& line) {
  state_.AddLine(line);
}

void MainNetShell::ShowError(const std::string& text) {
  ShowMessage(loop_, text);
}

void MainNetShell::ShowBoardFromWaitingRoom() {
  rejoin_.Answered();
  moves_.Hide(Screen::WaitingRoom);
  moves_.Hide(Screen::Network);  // a rejoin starts from the network screen
  moves_.Show(Screen::Board);
}

void MainNetShell::ShowTeamPageFromWaitingRoom() {
  moves_.Hide(Screen::WaitingRoom);
  if (state_.Current != Screen::TeamPage) moves_.Show(Screen::TeamPage);
}

void MainNetShell::BackToWaitingRoom() {
  moves_.Hide(Screen::TeamPage);
  moves_.ReturnToWaitingRoom();
}

void MainNetShell::LeaveToMainMenu() {
  rejoin_.Answered();
  if (state_.Current == Screen::WaitingRoom &&
      join_.Answer("The host let this machine go (its game may be full)")) {
    // A dialog was still waiting for the host: it says so, over the network screen.
    moves_.Hide(Screen::WaitingRoom);
    moves_.Show(Screen::Network);
    return;
  }
  moves_.Hide(Screen::Board);
  moves_.Hide(Screen::WaitingRoom);
  moves_.Hide(Screen::TeamPage);
  moves_.Show(Screen::Title);
}

void MainNetShell::ShowLargePortrait(int portrait) {
  pages_.board.ShowLargePortrait(portrait);
}

uint64_t MainNetShell::NowMs() {
  return loop_.NowMs();
}

void MainNetShell::WakeAt(uint64_t atMs) {
  Loop& loop = loop_;
  loop.SetEnabled(kTimerNet, false);
  if (atMs == 0) return;
  const uint64_t now = loop.NowMs();
  loop.SetInterval(kTimerNet, atMs > now ? atMs - now : 1);
  loop.SetEnabled(kTimerNet, true);
}

void MainNetShell::SeatGivenUp() {
  // Still in the waiting room: this player did not leave, the host sent it away.
  if (state_.Current == Screen::WaitingRoom) state_.AddLine("The host removed you from the game");
}

std::string JoinFailureReason(int code, const std::string& text) {
  switch (code) {
    case ECONNREFUSED:
      return "nobody is hosting a game there";
    case ETIMEDOUT:
      return "the machine did not answer in time";
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETUNREACH:
      return "that machine cannot be reached from this network";
    case ENETDOWN:
      return "this machine's network is down";
    case net::kHostNotFound:
      return "no machine is known by that name";
    case ECONNABORTED:
    case ECONNRESET:
    case EPIPE:
      return "the connection was cut";
    default:
      break;
  }
  std::string words = text;
  if (!words.empty())
    words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
  return words;
}

void MainNetShell::JoinFailed(const std::string& address, int code, const std::string& text) {
  // Back to the network screen, where the line is shown and another game can be chosen.
  if (state_.Current == Screen::WaitingRoom) {
    moves_.Hide(Screen::WaitingRoom);
    moves_.Show(Screen::Network);
  }
  if (rejoin_.Asked()) {
    // The rejoin's own words ("The host did not give the seat back: ..."); the player stays on
    // the network screen, where the button is offered again while the ticket is kept.
    rejoin_.Answered();
    state_.AddLine(RejoinFailureLine(address, code, text));
    return;
  }
  const std::string line = "Could not reach " + address + ": " + JoinFailureReason(code, text);
  state_.AddLine(line);
  join_.Answer(line);  // a dialog still waiting says so too
}

std::string RejoinFailureLine(const std::string& address, int code, const std::string& text) {
  // A refusal comes in whole words; a connection that failed says why as a join does.
  if (text.rfind("The host", 0) == 0) return text;
  return "Could not reach " + address + ": " + JoinFailureReason(code, text);
}

void MainNetShell::RejoinTicketChanged(const std::optional<net::RejoinTicket>& ticket) {
  rejoin_.Keep(ticket);
}

void MainNetShell::PasswordAnswered(const std::string& refusal) {
  if (!refusal.empty() && state_.Current == Screen::WaitingRoom) {
    moves_.Hide(Screen::WaitingRoom);
    moves_.Show(Screen::Network);
  }
  // A dialog still waiting shows the refusal; otherwise the message lines do.
  if (!join_.Answer(refusal) && !refusal.empty()) state_.AddLine(refusal);
}

void MainNetShell::RevealHands() {
  pages_.board.SetRevealHands(true);
}

void MainNetShell::MatchResumed() {
  // As at a turn's start: the current seat's hand, portrait and buttons, and every seat's
  // buildings drawn where the host's match has them.
  const Match& m = match_;
  for (int s = 0; s < m.SeatCount; ++s) {
    sprites_.Wall[s]->ShownHeight = m.Wall[s].Height;
    sprites_.Castle[s]->ShownHeight = m.Castle[s].Height;
    sprites_.PlaceSeat(s);
  }
  BoardPage& board = pages_.board;
  board.ShowHandOf(m.CurrentSeat);
  board.ShowSeatPortrait(m.CurrentSeat);
  board.TurnBegan(m.CurrentSeat);
}

}  // namespace vlm
