#include "net/socket_io.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace vlm::net {

ReadResult ReadWaiting(int fd, size_t maxBytes) {
  ReadResult result;
  char buffer[16384];
  while (result.block.size() < maxBytes) {
    const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
    if (got > 0) {
      result.block.append(buffer, static_cast<size_t>(got));
      continue;
    }
    if (got == 0) {
      result.closed = true;
    } else if (errno == EINTR) {
      continue;
    } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
      result.error = errno;
    }
    break;
  }
  return result;
}

int SendQueued(int fd, std::string& outbox, std::string_view bytes) {
  // Bytes behind a queue must wait their turn, or the peer would read them out of order.
  if (!outbox.empty() || bytes.empty()) {
    outbox.append(bytes);
    bytes = {};
  }
  std::string_view pending = outbox.empty() ? bytes : std::string_view(outbox);
  size_t sent = 0;
  int error = 0;
  while (sent < pending.size()) {
    const ssize_t n = send(fd, pending.data() + sent, pending.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) error = errno;
      break;
    }
  }
  if (outbox.empty()) {
    outbox.assign(bytes.substr(sent));
  } else {
    outbox.erase(0, sent);
  }
  if (!error && outbox.size() > kMaxQueuedBytes) error = ENOBUFS;
  return error;
}

void SendAtOnce(int fd) {
  const int yes = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
}

int PendingError(int fd) {
  int error = 0;
  socklen_t len = sizeof error;
  if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) != 0) return errno;
  return error;
}

void CloseSocket(int fd, bool abortive) {
  if (fd < 0) return;
  shutdown(fd, SHUT_RDWR);
  if (abortive) {
    linger off{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &off, sizeof off);
  }
  close(fd);
}

}  // namespace vlm::net
