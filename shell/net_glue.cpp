#include "shell/net_glue.h"

#include "shell/network_setup_impl.h"

#include <cctype>
#include <cerrno>

#include "net/session.h"
#include "net/socket_errors.h"
#include "platform/loop.h"
#include "platform/platform.h"
#include "profiles/screen_codes.h"
#include "rules/match.h"
#include "shell/main_window.h"
#include "shell/pages/pages.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

void MainNetShell::AddChatLine(const std::string& line) {
  main_.AddChatLine(line);
}

void MainNetShell::ShowError(const std::string& text) {
  main_.ShowErrorMessage(text);
}

void MainNetShell::ShowBoardFromWaitingRoom() {
  Pages& pages = main_.pages();
  pages.waitingRoom.Show(false);
  pages.board.Show(true);
}

void MainNetShell::ShowTeamPageFromWaitingRoom() {
  Pages& pages = main_.pages();
  pages.waitingRoom.Show(false);
  if (main_.ScreenState() != Screen::TeamPage) pages.team.Show(true);
}

void MainNetShell::BackToWaitingRoom() {
  Pages& pages = main_.pages();
  pages.team.Show(false);
  pages.waitingRoom.Return();
}

void MainNetShell::LeaveToMainMenu() {
  Pages& pages = main_.pages();
  if (main_.ScreenState() == Screen::WaitingRoom &&
      main_.networkSetup().JoinAnswered("The host let this machine go (its game may be full)")) {
    // A dialog was still waiting for the host: it says so, over the network screen.
    pages.waitingRoom.Show(false);
    pages.network.Show(true);
    return;
  }
  pages.board.Hide();
  pages.waitingRoom.Show(false);
  pages.team.Show(false);
  pages.title.Show(true);
}

void MainNetShell::ShowLargePortrait(int portrait) {
  main_.pages().board.ShowLargePortrait(portrait);
}

uint64_t MainNetShell::NowMs() {
  return main_.platform().loop.NowMs();
}

void MainNetShell::WakeAt(uint64_t atMs) {
  Loop& loop = main_.platform().loop;
  loop.SetEnabled(kTimerNet, false);
  if (atMs == 0) return;
  const uint64_t now = loop.NowMs();
  loop.SetInterval(kTimerNet, atMs > now ? atMs - now : 1);
  loop.SetEnabled(kTimerNet, true);
}

void MainNetShell::SeatGivenUp() {
  // Still in the waiting room: this player did not leave, the host sent it away.
  if (main_.ScreenState() == Screen::WaitingRoom)
    main_.AddChatLine("The host removed you from the game");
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
  Pages& pages = main_.pages();
  if (main_.ScreenState() == Screen::WaitingRoom) {
    pages.waitingRoom.Show(false);
    pages.network.Show(true);
  }
  const std::string line = "Could not reach " + address + ": " + JoinFailureReason(code, text);
  main_.AddChatLine(line);
  main_.networkSetup().JoinAnswered(line);  // a dialog still waiting says so too
}

void MainNetShell::PasswordAnswered(const std::string& refusal) {
  if (!refusal.empty() && main_.ScreenState() == Screen::WaitingRoom) {
    Pages& pages = main_.pages();
    pages.waitingRoom.Show(false);
    pages.network.Show(true);
  }
  // A dialog still waiting shows the refusal; otherwise the message lines do.
  if (!main_.networkSetup().JoinAnswered(refusal) && !refusal.empty()) main_.AddChatLine(refusal);
}

void MainNetShell::RevealHands() {
  main_.pages().board.SetRevealHands(true);
}

void MainNetShell::MatchResumed() {
  // As at a turn's start: the current seat's hand, portrait and buttons, and every seat's
  // buildings drawn where the host's match has them.
  const Match& m = main_.match();
  for (int s = 0; s < m.SeatCount; ++s) {
    main_.sprites().Wall[s]->ShownHeight = m.Wall[s].Height;
    main_.sprites().Castle[s]->ShownHeight = m.Castle[s].Height;
    main_.sprites().PlaceSeat(s);
  }
  BoardPage& board = main_.pages().board;
  board.ShowHandOf(m.CurrentSeat);
  board.ShowSeatPortrait(m.CurrentSeat);
  board.TurnBegan(m.CurrentSeat);
}

}  // namespace vlm
