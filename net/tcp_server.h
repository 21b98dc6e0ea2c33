// The host's TCP server: a listening IPv4 socket and one connection object per accepted client,
// driven by an FdWatch on the one thread that waits. Events come in the order accept ->
// (OnAccept, OnClientConnected), read -> OnClientRead with every byte that was waiting, close
// -> OnClientDisconnected.
//
// A failure on one connection closes that connection only (OnClientDisconnected, then OnError);
// only a failure of the listening socket stops listening and closes every connection.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/fd_watch.h"

namespace vlm::net {

inline constexpr uint16_t kDefaultPort = 1212;

// A port number given on the command line (1-65535), nothing when it is not one.
std::optional<uint16_t> ParsePort(std::string_view text);

class TcpConnection {
 public:
  int Socket() const { return fd_; }
  // The peer's address in dotted form and the server's port.
  const std::string& Host() const { return host_; }
  uint16_t Port() const { return port_; }
  bool Connected() const { return fd_ >= 0 && !dead_; }

 private:
  friend class TcpServer;
  int fd_ = -1;
  std::string host_;
  uint16_t port_ = 0;
  std::string outbox_;
  bool dead_ = false;       // failed or closed, waiting to be dropped from the list
  int error_ = 0;           // errno of the failure that ended it, 0 for a plain close
  bool announced_ = false;  // OnClientConnected was raised
};

class TcpServer {
 public:
  explicit TcpServer(FdWatch& watch);
  // Closes every socket; no events are raised.
  ~TcpServer();
  TcpServer(const TcpServer&) = delete;
  TcpServer& operator=(const TcpServer&) = delete;

  // The port to listen on (0: any free port, see BoundPort). Changing it while listening is
  // refused with the error "Can not change Port while listening" (returns false).
  bool SetPort(uint16_t port);
  uint16_t Port() const { return port_; }
  // The port actually bound while listening.
  uint16_t BoundPort() const { return boundPort_; }

  bool Listen() const { return listenFd_ >= 0; }
  // true: socket, bind to any address at Port, listen with a backlog of 5; a failing step goes to
  // OnError and Listen stays false. false: closes every connection (last accepted first, no
  // events) and the listening socket. Setting the value it already has does nothing.
  void SetListen(bool on);

  const std::vector<std::unique_ptr<TcpConnection>>& Connections() const { return connections_; }
  // Sends to one connection or to every connection in list order; returns the bytes the socket
  // took at once (the rest is queued and sent as the socket allows). Nothing is sent on a closed
  // connection or for zero bytes (returns 0).
  size_t SendTo(TcpConnection& connection, std::string_view bytes);
  size_t SendToAll(std::string_view bytes);
  // The same to the connections `to` chooses.
  size_t SendToSome(std::string_view bytes, const std::function<bool(const TcpConnection&)>& to);
  // Closes one connection as a lost one: OnClientDisconnected follows once no handler runs.
  void Close(TcpConnection& connection);

  std::function<void(TcpConnection&, bool& accept)> OnAccept;
  std::function<void(TcpConnection&)> OnClientConnected;
  std::function<void(TcpConnection&)> OnClientDisconnected;
  std::function<void(TcpConnection&, const std::string& block)> OnClientRead;
  std::function<void(int socket, const std::string& text, int code)> OnError;

 private:
  void ListeningReady(unsigned ready);
  void ConnectionReady(TcpConnection* connection, unsigned ready);
  void AcceptWaiting();
  void Fail(TcpConnection& connection, int err);
  void ReportError(int socket, int err);
  void WatchConnection(TcpConnection& connection);
  // Drops the connections that closed or failed, raising their events, once no handler runs.
  void Reap();
  void CloseAll();

  FdWatch& watch_;
  uint16_t port_ = kDefaultPort;
  uint16_t boundPort_ = 0;
  int listenFd_ = -1;
  std::vector<std::unique_ptr<TcpConnection>> connections_;
  int depth_ = 0;  // handlers running
};

}  // namespace vlm::net
