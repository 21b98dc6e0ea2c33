#include "net/tcp_client.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "net/socket_errors.h"
#include "net/socket_io.h"

namespace vlm::net {

namespace {

// The host's IPv4 address, written as numbers. A host name is looked up before it comes here, off
// the window's thread (the join-by-address dialog does it); one that still comes fails at once
// rather than wait on the window's thread for a name server.
bool Resolve(const std::string& host, in_addr& out) {
  if (inet_pton(AF_INET, host.c_str(), &out) == 1) return true;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICHOST;
  addrinfo* found = nullptr;
  if (host.empty() || getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) {
    return false;
  }
  out = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
  freeaddrinfo(found);
  return true;
}

}  // namespace

TcpClient::TcpClient(FdWatch& watch) : watch_(watch) {}

TcpClient::~TcpClient() {
  Close(false);
}

bool TcpClient::SetHost(const std::string& host) {
  if (host == host_) return true;
  if (fd_ >= 0) {
    if (OnError) OnError(fd_, "Can not change Host while connected", 0);
    return false;
  }
  host_ = host;
  return true;
}

bool TcpClient::SetPort(uint16_t port) {
  if (port == port_) return true;
  if (fd_ >= 0) {
    if (OnError) OnError(fd_, "Can not change Port while connected", 0);
    return false;
  }
  port_ = port;
  return true;
}

void TcpClient::ReportCode(int socket, int code) {
  if (OnError) OnError(socket, SocketErrorText(code), code);
}

void TcpClient::ReportError(int err) {
  const int socket = fd_;
  SetConnected(false);
  ReportCode(socket, err);
}

void TcpClient::SetConnected(bool on) {
  if (on == lastWritten_) return;
  lastWritten_ = on;
  if (!on) {
    Close(true);
    return;
  }
  in_addr address{};
  if (!Resolve(host_, address)) {
    lastWritten_ = false;
    ReportCode(-1, kHostNotFound);
    return;
  }
  fd_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd_ < 0) {
    const int err = errno;
    lastWritten_ = false;
    ReportCode(-1, err);
    return;
  }
  ++generation_;
  SendAtOnce(fd_);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port_);
  addr.sin_addr = address;
  // Even a connect that succeeds at once is announced from the writable notification, so the
  // events always come from the loop, never from inside this call.
  if (connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 && errno != EINPROGRESS) {
    return ReportError(errno);
  }
  WatchSocket();
}

void TcpClient::WatchSocket() {
  const unsigned events = (!connected_ || !outbox_.empty()) ? (kFdRead | kFdWrite) : kFdRead;
  watch_.Watch(fd_, events, [this](unsigned ready) { Ready(ready); });
}

void TcpClient::Close(bool raiseEvent) {
  if (fd_ < 0) return;
  watch_.Unwatch(fd_);
  CloseSocket(fd_, true);
  fd_ = -1;
  connected_ = false;
  lastWritten_ = false;
  outbox_.clear();
  ++generation_;
  if (raiseEvent && OnDisconnected) OnDisconnected();
}

void TcpClient::Ready(unsigned ready) {
  const uint64_t socket = generation_;
  if (!connected_) {
    if (!(ready & (kFdWrite | kFdError))) return;
    if (const int err = PendingError(fd_)) return ReportError(err);
    connected_ = true;
    WatchSocket();
    if (OnConnected) OnConnected();
    return;
  }
  if (ready & kFdWrite) {
    if (const int err = SendQueued(fd_, outbox_, {})) return ReportError(err);
    if (outbox_.empty()) WatchSocket();
  }
  if (!(ready & (kFdRead | kFdError))) return;
  ReadResult got = ReadWaiting(fd_);
  if (!got.block.empty() && OnRead) OnRead(got.block);
  if (generation_ != socket) return;  // the handler closed or replaced the connection
  if (got.error) return ReportError(got.error);
  if (got.closed) {
    SetConnected(false);
  } else if ((ready & kFdError) && got.block.empty()) {
    if (const int err = PendingError(fd_)) return ReportError(err);
    SetConnected(false);
  }
}

size_t TcpClient::Send(std::string_view bytes) {
  if (bytes.empty() || !connected_) return 0;
  const bool hadQueue = !outbox_.empty();
  const size_t before = outbox_.size() + bytes.size();
  if (const int err = SendQueued(fd_, outbox_, bytes)) {
    ReportError(err);
    return 0;
  }
  if (!hadQueue && !outbox_.empty()) WatchSocket();
  const size_t taken = before - outbox_.size();
  return taken < bytes.size() ? taken : bytes.size();
}

}  // namespace vlm::net
