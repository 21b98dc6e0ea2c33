// The TCP server and client over real loopback sockets on ports the system picks.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include <string>
#include <vector>

#include "net/local_ip.h"
#include "net/poll_watch.h"
#include "net/socket_errors.h"
#include "net/tcp_client.h"
#include "net/tcp_server.h"

namespace vlm::net {
namespace {

// A server on a free port with every event written down, and clients that record theirs.
class Transport : public ::testing::Test {
 protected:
  struct Peer {
    explicit Peer(PollWatch& w) : client(w) {}
    TcpClient client;
    std::vector<std::string> events;
    std::string received;
    int errorCode = 0;
  };

  void SetUp() override {
    server.SetPort(0);
    server.OnAccept = [this](TcpConnection&, bool& accept) {
      log.push_back("accept");
      accept = acceptMore;
    };
    server.OnClientConnected = [this](TcpConnection&) { log.push_back("connected"); };
    server.OnClientDisconnected = [this](TcpConnection&) { log.push_back("disconnected"); };
    server.OnClientRead = [this](TcpConnection& c, const std::string& block) {
      received[c.Socket()] += block;
    };
    server.OnError = [this](int, const std::string& text, int) { log.push_back("error " + text); };
    server.SetListen(true);
    ASSERT_TRUE(server.Listen());
  }

  Peer& Connect() {
    peers.push_back(std::make_unique<Peer>(watch));
    Peer& p = *peers.back();
    p.client.SetHost("127.0.0.1");
    p.client.SetPort(server.BoundPort());
    p.client.OnConnected = [&p] { p.events.push_back("connected"); };
    p.client.OnDisconnected = [&p] { p.events.push_back("disconnected"); };
    p.client.OnRead = [&p](const std::string& b) { p.received += b; };
    p.client.OnError = [&p](int, const std::string& text, int code) {
      p.events.push_back("error " + text);
      p.errorCode = code;
    };
    p.client.SetConnected(true);
    return p;
  }

  bool Until(const std::function<bool()>& done) { return watch.PollUntil(done); }

  PollWatch watch;
  TcpServer server{watch};
  std::vector<std::string> log;
  std::map<int, std::string> received;
  bool acceptMore = true;
  std::vector<std::unique_ptr<Peer>> peers;
};

TEST_F(Transport, CarriesBlocksBothWaysInOrder) {
  Peer& a = Connect();
  ASSERT_TRUE(Until([&] { return a.client.Connected() && server.Connections().size() == 1; }));
  EXPECT_EQ(log, (std::vector<std::string>{"accept", "connected"}));
  EXPECT_EQ(a.events, (std::vector<std::string>{"connected"}));

  // Three quick sends may arrive as one block or several; nothing is lost or reordered.
  for (const char* m : {"IMG:3,", "NAM:Ann,", "PLC:1,"}) a.client.Send(m);
  const int fd = server.Connections()[0]->Socket();
  ASSERT_TRUE(Until([&] { return received[fd].size() == 20; }));
  EXPECT_EQ(received[fd], "IMG:3,NAM:Ann,PLC:1,");

  server.SendToAll("PIN:1,");
  server.SendTo(*server.Connections()[0], "CON:20,");
  ASSERT_TRUE(Until([&] { return a.received.size() == 13; }));
  EXPECT_EQ(a.received, "PIN:1,CON:20,");
  EXPECT_EQ(server.Connections()[0]->Host(), "127.0.0.1");
}

TEST_F(Transport, RefusedConnectionIsClosedWithoutConnectedEvent) {
  acceptMore = false;
  Peer& a = Connect();
  ASSERT_TRUE(Until([&] { return !a.events.empty() && a.events.back() == "disconnected"; }));
  EXPECT_EQ(log, (std::vector<std::string>{"accept"}));
  EXPECT_TRUE(server.Connections().empty());
  EXPECT_TRUE(server.Listen());
}

TEST_F(Transport, ResetOfOneConnectionClosesOnlyThatOne) {
  Peer& a = Connect();
  Peer& b = Connect();
  ASSERT_TRUE(Until([&] {
    return a.client.Connected() && b.client.Connected() && server.Connections().size() == 2;
  }));
  // The client's close is abortive: the server sees a reset.
  a.client.SetConnected(false);
  ASSERT_TRUE(Until([&] { return server.Connections().size() == 1; }));
  EXPECT_TRUE(server.Listen());
  EXPECT_EQ(a.events, (std::vector<std::string>{"connected", "disconnected"}));

  server.SendToAll("ETR:1,");
  b.client.Send("ETR:2,");
  const int fd = server.Connections()[0]->Socket();
  ASSERT_TRUE(Until([&] { return b.received == "ETR:1," && received[fd] == "ETR:2,"; }));
  EXPECT_EQ(std::count(log.begin(), log.end(), "disconnected"), 1);
}

TEST_F(Transport, ClosesRaiseDisconnectedOnceOnEachSide) {
  Peer& a = Connect();
  ASSERT_TRUE(Until([&] { return a.client.Connected(); }));
  a.client.SetConnected(true);  // the value last written: no second attempt
  ASSERT_TRUE(Until([&] { return server.Connections().size() == 1; }));
  server.SetListen(false);  // closes every connection, no events on the server
  ASSERT_TRUE(Until([&] { return !a.client.Connected(); }));
  a.client.SetConnected(false);
  watch.Poll(20);
  EXPECT_EQ(a.events, (std::vector<std::string>{"connected", "disconnected"}));
  EXPECT_EQ(std::count(log.begin(), log.end(), "accept"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "disconnected"), 0);
}

TEST_F(Transport, FailuresCarryTheirCodesAndTexts) {
  // Nobody listens on a port whose server just stopped.
  const uint16_t port = server.BoundPort();
  server.SetListen(false);
  Peer refused(watch);
  refused.client.SetHost("127.0.0.1");
  refused.client.SetPort(port);
  refused.client.OnDisconnected = [&] { refused.events.push_back("disconnected"); };
  refused.client.OnError = [&](int, const std::string& text, int code) {
    refused.events.push_back("error " + text);
    refused.errorCode = code;
  };
  refused.client.SetConnected(true);
  ASSERT_TRUE(Until([&] { return refused.errorCode != 0; }));
  EXPECT_EQ(refused.errorCode, ECONNREFUSED);
  EXPECT_EQ(refused.events, (std::vector<std::string>{"disconnected", "error Connection refused"}));

  refused.client.SetHost("no-such-host.invalid");
  refused.client.SetConnected(true);
  EXPECT_EQ(refused.errorCode, kHostNotFound);
  EXPECT_EQ(refused.events.back(), "error Host not found");

  // A second server on a port in use stays not listening.
  TcpServer first(watch), second(watch);
  first.SetPort(0);
  first.SetListen(true);
  int code = 0;
  second.OnError = [&](int, const std::string&, int c) { code = c; };
  second.SetPort(first.BoundPort());
  second.SetListen(true);
  EXPECT_FALSE(second.Listen());
  EXPECT_EQ(code, EADDRINUSE);
  EXPECT_EQ(SocketErrorText(code), "Address already in use");
  EXPECT_FALSE(first.SetPort(1));  // not while listening
}

TEST(SocketErrors, TellTheSystemsOwnTexts) {
  struct Case {
    int code;
    const char* text;
  };
  const Case cases[] = {
      {ECONNREFUSED, "Connection refused"},
      {ECONNRESET, "Connection reset by peer"},
      {ETIMEDOUT, "Connection timed out"},
      {EADDRINUSE, "Address already in use"},
      {kHostNotFound, "Host not found"},
      {5000, "Unknown error 5000"},  // no errno: still a text, never a crash
  };
  for (const Case& c : cases) EXPECT_EQ(SocketErrorText(c.code), c.text) << c.code;
}

TEST(LocalIP, IsADottedAddress) {
  const std::string ip = LocalIP();
  in_addr parsed{};
  ASSERT_EQ(inet_pton(AF_INET, ip.c_str(), &parsed), 1) << ip;
}

}  // namespace
}  // namespace vlm::net
