#include "net/fd_watch.h"

#include <poll.h>

#include "base/socket_watch.h"

namespace vlm::net {

short PollEventsFor(unsigned events) {
  short out = 0;
  if (events & kFdRead) out |= POLLIN;
  if (events & kFdWrite) out |= POLLOUT;
  return out;
}

unsigned ReadyFlagsFrom(short revents) {
  unsigned out = 0;
  if (revents & POLLIN) out |= kFdRead;
  if (revents & POLLOUT) out |= kFdWrite;
  if (revents & (POLLERR | POLLHUP | POLLNVAL)) out |= kFdError;
  return out;
}

void SocketFdWatch::Watch(int fd, unsigned events, std::function<void(unsigned)> ready) {
  sockets_.Watch(fd, PollEventsFor(events),
                 [ready = std::move(ready)](short revents) { ready(ReadyFlagsFrom(revents)); });
}

void SocketFdWatch::Unwatch(int fd) {
  sockets_.Unwatch(fd);
}

}  // namespace vlm::net
