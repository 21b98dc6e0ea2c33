// A TCP relay in front of a host, served by the same poll() loop as the machines: every stream,
// both ways, goes on in pieces of 1-5 bytes, one piece per turn of the loop, so every message
// arrives cut. Cut() drops every relayed connection at once, as a network that fails would.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <list>
#include <random>
#include <string>

#include "net/poll_watch.h"

namespace vlm::net::test {

class PieceRelay {
 public:
  PieceRelay(PollWatch& watch, uint16_t target, uint32_t seed = 7)
      : watch_(watch), target_(target), random_(seed) {
    listen_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listen_, 8);
    socklen_t len = sizeof address;
    getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &len);
    port_ = ntohs(address.sin_port);
    watch_.Watch(listen_, kFdRead, [this](unsigned) { AcceptOne(); });
  }
  ~PieceRelay() {
    Cut();
    watch_.Unwatch(listen_);
    close(listen_);
  }
  PieceRelay(const PieceRelay&) = delete;
  PieceRelay& operator=(const PieceRelay&) = delete;

  uint16_t Port() const { return port_; }

  // Every relayed connection ends at once, on both sides.
  void Cut() {
    for (Pair& p : pairs_) Close(p);
    pairs_.clear();
  }

 private:
  struct Pair {
    int down = -1, up = -1;    // the client's side, the host's side
    std::string toUp, toDown;  // bytes waiting to go on
    bool upOpen = false, closing = false;
    bool downEnded = false, upEnded = false;  // that side has closed its stream
  };

  void AcceptOne() {
    const int down = accept4(listen_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (down < 0) return;
    const int up = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(target_);
    const int yes = 1;
    setsockopt(down, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    setsockopt(up, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    connect(up, reinterpret_cast<sockaddr*>(&address), sizeof address);
    Pair pair;
    pair.down = down;
    pair.up = up;
    pairs_.push_back(std::move(pair));
    Pair* p = &pairs_.back();
    Rewatch(*p);
  }

  void Rewatch(Pair& p) {
    // A side that ended is no longer read (it would be ready for ever).
    watch_.Watch(p.down, (p.downEnded ? 0u : kFdRead) | (p.toDown.empty() ? 0u : kFdWrite),
                 [this, q = &p](unsigned ready) { Ready(*q, true, ready); });
    watch_.Watch(p.up, (p.upEnded ? 0u : kFdRead) | (p.toUp.empty() && p.upOpen ? 0u : kFdWrite),
                 [this, q = &p](unsigned ready) { Ready(*q, false, ready); });
  }

  void Ready(Pair& p, bool down, unsigned ready) {
    if (p.closing) return;
    const int fd = down ? p.down : p.up;
    std::string& outbox = down ? p.toDown : p.toUp;
    std::string& inbox = down ? p.toUp : p.toDown;
    if (!down && !p.upOpen && (ready & kFdWrite)) p.upOpen = true;
    bool& ended = down ? p.downEnded : p.upEnded;
    if ((ready & (kFdRead | kFdError)) && !ended) {
      char buffer[4096];
      const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
      if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return Drop(p);
      if (n == 0) ended = true;  // what it sent before still goes on, then the other side ends
      if (n > 0) inbox.append(buffer, static_cast<size_t>(n));
    }
    if ((ready & kFdWrite) && !outbox.empty() && (down || p.upOpen)) {
      const size_t piece = std::min<size_t>(outbox.size(), 1 + random_() % 5);
      const ssize_t n = send(fd, outbox.data(), piece, MSG_NOSIGNAL);
      if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return Drop(p);
      if (n > 0) outbox.erase(0, static_cast<size_t>(n));
    }
    if ((p.downEnded && p.toUp.empty()) || (p.upEnded && p.toDown.empty())) return Drop(p);
    Rewatch(p);
  }

  void Close(Pair& p) {
    for (int fd : {p.down, p.up}) {
      watch_.Unwatch(fd);
      close(fd);
    }
    p.closing = true;
  }

  // One side ended: so does the other (what was waiting to go on is lost, as on a cut line).
  void Drop(Pair& p) {
    Close(p);
    pairs_.remove_if([&](const Pair& q) { return &q == &p; });
  }

  PollWatch& watch_;
  uint16_t target_;
  std::minstd_rand random_;
  int listen_ = -1;
  uint16_t port_ = 0;
  std::list<Pair> pairs_;
};

}  // namespace vlm::net::test
