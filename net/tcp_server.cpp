#include "net/tcp_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "net/socket_errors.h"
#include "net/socket_io.h"

namespace vlm::net {

std::optional<uint16_t> ParsePort(std::string_view text) {
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 1 ||
      value > 65535) {
    return std::nullopt;
  }
  return static_cast<uint16_t>(value);
}

TcpServer::TcpServer(FdWatch& watch) : watch_(watch) {}

TcpServer::~TcpServer() {
  CloseAll();
}

bool TcpServer::SetPort(uint16_t port) {
  if (port == port_) return true;
  if (Listen()) {
    if (OnError) OnError(listenFd_, "Can not change Port while listening", 0);
    return false;
  }
  port_ = port;
  return true;
}

void TcpServer::ReportError(int socket, int err) {
  if (OnError) OnError(socket, SocketErrorText(err), err);
}

void TcpServer::SetListen(bool on) {
  if (on == Listen()) return;
  if (!on) {
    CloseAll();
    return;
  }
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return ReportError(-1, errno);
  // A host started again right after the last one must not wait for old connections to time out.
  const int yes = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port_);
  addr.sin_addr.s_addr = htonl(INADDR_ANY);
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 5) != 0) {
    const int err = errno;
    close(fd);
    return ReportError(fd, err);
  }
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  boundPort_ = ntohs(addr.sin_port);
  listenFd_ = fd;
  watch_.Watch(fd, kFdRead, [this](unsigned ready) { ListeningReady(ready); });
}

void TcpServer::CloseAll() {
  // Last accepted first; stopping to listen raises no disconnect events.
  for (auto it = connections_.rbegin(); it != connections_.rend(); ++it) {
    TcpConnection& c = **it;
    if (c.fd_ >= 0) {
      watch_.Unwatch(c.fd_);
      CloseSocket(c.fd_, false);
      c.fd_ = -1;
    }
    c.dead_ = true;
    c.announced_ = false;
    c.error_ = 0;
  }
  if (depth_ == 0) connections_.clear();  // otherwise Reap drops them once the handlers return
  if (listenFd_ >= 0) {
    watch_.Unwatch(listenFd_);
    CloseSocket(listenFd_, false);
    listenFd_ = -1;
  }
  boundPort_ = 0;
}

void TcpServer::ListeningReady(unsigned ready) {
  ++depth_;
  if (ready & kFdError) {
    const int err = PendingError(listenFd_);
    const int fd = listenFd_;
    SetListen(false);
    ReportError(fd, err ? err : EBADF);
  } else {
    AcceptWaiting();
  }
  --depth_;
  Reap();
}

void TcpServer::AcceptWaiting() {
  while (listenFd_ >= 0) {
    sockaddr_in peer{};
    socklen_t len = sizeof peer;
    const int fd =
        accept4(listenFd_, reinterpret_cast<sockaddr*>(&peer), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK) return;
      // A peer that gave up before it was accepted costs nobody else anything.
      if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO) continue;
      const int err = errno, listening = listenFd_;
      SetListen(false);
      ReportError(listening, err);
      return;
    }
    SendAtOnce(fd);
    auto connection = std::make_unique<TcpConnection>();
    connection->fd_ = fd;
    char dotted[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &peer.sin_addr, dotted, sizeof dotted);
    connection->host_ = dotted;
    connection->port_ = boundPort_;
    bool accept = true;
    if (OnAccept) OnAccept(*connection, accept);
    if (!accept || listenFd_ < 0) {
      CloseSocket(fd, false);
      continue;
    }
    TcpConnection& added = *connection;
    connections_.push_back(std::move(connection));
    WatchConnection(added);
    added.announced_ = true;
    if (OnClientConnected) OnClientConnected(added);
  }
}

void TcpServer::WatchConnection(TcpConnection& c) {
  const unsigned events = c.outbox_.empty() ? kFdRead : (kFdRead | kFdWrite);
  watch_.Watch(c.fd_, events, [this, p = &c](unsigned ready) { ConnectionReady(p, ready); });
}

void TcpServer::ConnectionReady(TcpConnection* c, unsigned ready) {
  ++depth_;
  if (!c->dead_ && (ready & kFdWrite)) {
    if (const int err = SendQueued(c->fd_, c->outbox_, {}))
      Fail(*c, err);
    else if (c->outbox_.empty())
      WatchConnection(*c);
  }
  if (!c->dead_ && (ready & (kFdRead | kFdError))) {
    ReadResult got = ReadWaiting(c->fd_);
    if (!got.block.empty() && OnClientRead) OnClientRead(*c, got.block);
    if (!c->dead_ && c->fd_ >= 0) {
      if (got.error) {
        Fail(*c, got.error);
      } else if (got.closed) {
        Fail(*c, 0);
      } else if ((ready & kFdError) && got.block.empty()) {
        Fail(*c, PendingError(c->fd_));
      }
    }
  }
  --depth_;
  Reap();
}

void TcpServer::Fail(TcpConnection& c, int err) {
  if (c.dead_) return;
  c.dead_ = true;
  c.error_ = err;
  if (c.fd_ >= 0) watch_.Unwatch(c.fd_);
}

void TcpServer::Reap() {
  if (depth_ > 0) return;
  for (;;) {
    auto it = std::find_if(connections_.begin(), connections_.end(),
                           [](const auto& c) { return c->dead_; });
    if (it == connections_.end()) return;
    std::unique_ptr<TcpConnection> gone = std::move(*it);
    connections_.erase(it);
    const int fd = gone->fd_;
    ++depth_;
    if (gone->announced_ && OnClientDisconnected) OnClientDisconnected(*gone);
    if (fd >= 0) {
      CloseSocket(fd, gone->error_ != 0);
      gone->fd_ = -1;
    }
    if (gone->error_ && gone->announced_) ReportError(fd, gone->error_);
    --depth_;
  }
}

size_t TcpServer::SendTo(TcpConnection& c, std::string_view bytes) {
  if (bytes.empty() || !c.Connected()) return 0;
  const size_t before = c.outbox_.size() + bytes.size();
  const bool hadQueue = !c.outbox_.empty();
  ++depth_;
  const int err = SendQueued(c.fd_, c.outbox_, bytes);
  size_t taken = before > c.outbox_.size() ? before - c.outbox_.size() : 0;
  if (err) {
    Fail(c, err);
    taken = 0;
  } else if (!hadQueue && !c.outbox_.empty()) {
    WatchConnection(c);  // the rest goes out when the socket takes it
  }
  --depth_;
  Reap();
  return std::min(taken, bytes.size());
}

void TcpServer::Close(TcpConnection& c) {
  Fail(c, 0);
  Reap();
}

size_t TcpServer::SendToAll(std::string_view bytes) {
  return SendToSome(bytes, [](const TcpConnection&) { return true; });
}

size_t TcpServer::SendToSome(std::string_view bytes,
                             const std::function<bool(const TcpConnection&)>& to) {
  size_t total = 0;
  ++depth_;
  // The list cannot change while it is walked: failures are only marked until Reap.
  for (size_t i = 0; i < connections_.size(); ++i)
    if (to(*connections_[i])) total += SendTo(*connections_[i], bytes);
  --depth_;
  Reap();
  return total;
}

}  // namespace vlm::net
