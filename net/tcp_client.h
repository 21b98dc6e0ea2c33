// The joining machine's TCP client: one non-blocking IPv4 connection to the host, driven by an
// FdWatch. Writing Connected true starts a connection attempt (OnConnected when it is made),
// writing false closes it abortively (OnDisconnected once); writing the value last written does
// nothing. A failure closes the connection (OnDisconnected) and then goes to OnError.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "net/fd_watch.h"
#include "net/tcp_server.h"

namespace vlm::net {

class TcpClient {
 public:
  explicit TcpClient(FdWatch& watch);
  // Closes the socket without events.
  ~TcpClient();
  TcpClient(const TcpClient&) = delete;
  TcpClient& operator=(const TcpClient&) = delete;

  // A dotted IPv4 address (a host name fails to connect at once: names are looked up before, off
  // the window's thread); the port. Changing either while connected is refused
  // with "Can not change Host while connected" / "Can not change Port while connected".
  bool SetHost(const std::string& host);
  bool SetPort(uint16_t port);
  const std::string& Host() const { return host_; }
  uint16_t Port() const { return port_; }

  // True once the connection is established (false while connecting).
  bool Connected() const { return connected_; }
  bool Connecting() const { return fd_ >= 0 && !connected_; }
  void SetConnected(bool on);

  // Sends on the connection; returns the bytes the socket took at once (the rest is queued).
  // Nothing is sent while not connected or for zero bytes (returns 0).
  size_t Send(std::string_view bytes);

  std::function<void()> OnConnected;
  std::function<void()> OnDisconnected;
  std::function<void(const std::string& block)> OnRead;
  std::function<void(int socket, const std::string& text, int code)> OnError;

 private:
  void Ready(unsigned ready);
  void Close(bool raiseEvent);
  void ReportError(int err);
  void ReportCode(int socket, int code);
  void WatchSocket();

  FdWatch& watch_;
  std::string host_;
  uint16_t port_ = kDefaultPort;
  int fd_ = -1;
  bool connected_ = false;
  bool lastWritten_ = false;
  std::string outbox_;
  uint64_t generation_ = 0;  // counts sockets, so a callback notices a close inside a handler
};

}  // namespace vlm::net
