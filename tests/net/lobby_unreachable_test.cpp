// A lobby that is not there, or does not answer: every statement reports it, none hangs.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "net/session_lobby.h"

namespace vlm {
namespace {

// A listening socket on 127.0.0.1 that never accepts: connections complete in the kernel, but
// the server's greeting never comes.
class SilentListener {
 public:
  explicit SilentListener(bool listen) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    if (listen) ::listen(fd_, 8);
  }
  ~SilentListener() { ::close(fd_); }
  unsigned Port() const { return port_; }

 private:
  int fd_ = -1;
  unsigned port_ = 0;
};

LobbyConfig ConfigOn(unsigned port) {
  LobbyConfig config = BuiltInLobbyConfig();
  config.Port = port;
  config.ConnectTimeoutSeconds = 1;
  config.ReadTimeoutSeconds = 1;
  return config;
}

void ExpectEveryStatementUnreachable(const SessionLobby& lobby) {
  EXPECT_FALSE(lobby.ProbeLobby());
  const LobbyResult results[] = {
      lobby.InsertSession({2, "Ann's game", "Duel", "192.0.2.1", ""}),
      lobby.JoinSession("192.0.2.1"),
      lobby.RemoveSession("192.0.2.1"),
      lobby.RefreshHeartbeat("192.0.2.1"),
  };
  for (const LobbyResult& result : results) {
    EXPECT_EQ(result.status, LobbyResult::Status::Unreachable);
    EXPECT_EQ(result.Error, kLobbyConnectError);
  }
  std::vector<LobbySession> sessions(3);
  const LobbyResult listed = lobby.ListSessions(sessions);
  EXPECT_EQ(listed.status, LobbyResult::Status::Unreachable);
  EXPECT_TRUE(sessions.empty());
}

TEST(LobbyUnreachable, NothingListeningOnThePort) {
  SilentListener closed(false);  // bound, so the port stays free of anyone else, but refusing
  ExpectEveryStatementUnreachable(SessionLobby(ConfigOn(closed.Port())));
}

TEST(LobbyUnreachable, AServerThatNeverAnswersTimesOut) {
  SilentListener silent(true);
  ExpectEveryStatementUnreachable(SessionLobby(ConfigOn(silent.Port())));
}

}  // namespace
}  // namespace vlm
