#include "shell/net_glue.h"

#include <poll.h>

#include "net/session.h"
#include "platform/loop.h"
#include "platform/platform.h"
#include "platform/socket_watch.h"
#include "shell/main_window.h"
#include "shell/pages/pages.h"

namespace vlm {

void LoopFdWatch::Watch(int fd, unsigned events, std::function<void(unsigned)> ready) {
  short wanted = 0;
  if (events & net::kFdRead) wanted |= POLLIN;
  if (events & net::kFdWrite) wanted |= POLLOUT;
  sockets_.Watch(fd, wanted, [ready = std::move(ready)](short revents) {
    unsigned flags = 0;
    if (revents & POLLIN) flags |= net::kFdRead;
    if (revents & POLLOUT) flags |= net::kFdWrite;
    if (revents & (POLLERR | POLLHUP | POLLNVAL)) flags |= net::kFdError;
    ready(flags);
  });
}

void LoopFdWatch::Unwatch(int fd) {
  sockets_.Unwatch(fd);
}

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
  if (main_.ScreenState() != kScreenTeamPage) pages.team.Show(true);
}

void MainNetShell::BackToWaitingRoom() {
  Pages& pages = main_.pages();
  pages.team.Show(false);
  pages.waitingRoom.Return();
}

void MainNetShell::LeaveToMainMenu() {
  Pages& pages = main_.pages();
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

void MainNetShell::RevealHands() {
  main_.pages().board.SetRevealHands(true);
}

}  // namespace vlm
