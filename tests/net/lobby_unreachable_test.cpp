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

// Every statement says the lobby cannot be reached, with the reason in plain words.
void ExpectEveryStatementUnreachable(SessionLobby& lobby, const std::string& reason) {
  const std::string secret = NewHostSecret();
  std::vector<LobbySession> sessions(3);
  const LobbyResult results[] = {
      lobby.Connect(),
      lobby.Register({2, "Ann's game", "Duel", "192.0.2.1", false}, secret),
      lobby.Refresh(secret, 2),
      lobby.Remove(secret),
      lobby.ListSessions(sessions),
  };
  for (const LobbyResult& result : results) {
    EXPECT_EQ(result.status, LobbyResult::Status::Unreachable);
    EXPECT_EQ(result.Error, kLobbyConnectError);
    EXPECT_EQ(result.Reason, reason);
  }
  EXPECT_TRUE(sessions.empty());
}

TEST(LobbyUnreachable, NothingListeningOnThePort) {
  SilentListener closed(false);  // bound, so the port stays free of anyone else, but refusing
  SessionLobby lobby(ConfigOn(closed.Port()));
  ExpectEveryStatementUnreachable(
      lobby, "The lobby at 127.0.0.1:" + std::to_string(closed.Port()) + " refuses connections");
}

TEST(LobbyUnreachable, AServerThatNeverAnswersTimesOut) {
  SilentListener silent(true);
  SessionLobby lobby(ConfigOn(silent.Port()));
  ExpectEveryStatementUnreachable(
      lobby, "The lobby at 127.0.0.1:" + std::to_string(silent.Port()) + " does not answer");
}

TEST(LobbyUnreachable, AHostNameThatIsNotKnownIsSaidSo) {
  LobbyConfig config = ConfigOn(9);
  config.Host = "no-such-lobby.invalid";
  SessionLobby lobby(config);
  ExpectEveryStatementUnreachable(lobby, "The lobby's address no-such-lobby.invalid is not known");
}

}  // namespace
}  // namespace vlm
