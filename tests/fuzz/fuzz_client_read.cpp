// The client's handling of what the host sends: a client joins over loopback and is given a
// valid set-up, then the input is fed as reads from the host; after each the match keeps its
// invariants. The reads go straight to the client's read event while its connection stays open,
// through the framed reader, so messages are split anywhere between reads.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "testkit/net_table.h"
#include "tests/fuzz/fuzz_net_match.h"

using vlm::fuzz::Check;

namespace {

// A listening socket that takes every connection and ignores what arrives.
struct Host {
  Host() : server(watch) {
    server.SetPort(0);
    server.SetListen(true);
    Check(server.Listen(), "the test host listens");
  }
  vlm::net::PollWatch watch;
  vlm::net::TcpServer server;
};

// The set-up a host sends to seat 1 of a match of `seats` seats.
std::string SetUp(int seats) {
  std::string s = "PIN:1,";
  for (int seat = 0; seat < seats; ++seat) s += "PCO:" + std::to_string(seat) + ",";
  for (int seat = 0; seat < seats; ++seat) {
    const std::string n = std::to_string(seat);
    s += "NAM:" + n + "Player" + n + ",IMG:" + n + n + ",";
    for (int k = 0; k < vlm::HandSize; ++k) {
      s += "CRD:" + n + std::to_string(k) + std::to_string((seat * 7 + k * 11) % 66) + ",";
    }
  }
  return s + "CON:" + std::to_string(seats) + "0,";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static Host host;
  host.watch.Poll(0);  // the last input's connection is closed and dropped
  const int seats = 2 + data[0] % 3;
  const char* types[] = {"WAR!", "Cycle", "Team"};

  vlm::net::test::Machine client(host.watch, 2, "Ann", 1);
  vlm::Match& m = client.match;
  client.session.SetPort(host.server.BoundPort());
  client.session.Join("127.0.0.1", seats, seats == 2 ? "Duel" : types[data[0] / 3 % 3]);
  client.OpenWaitingRoom();
  Check(host.watch.PollUntil([&] { return client.session.ClientConnected(); }),
        "the client connects");
  vlm::net::TcpClient& link = client.session.Client();
  link.OnRead(SetUp(seats));
  Check(client.session.AllSeatsJoined() && client.session.LocalSeat() == 1, "the match runs");
  const std::vector<std::string> outside = vlm::fuzz::OutsideSeats(m);

  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  for (const std::string& read : vlm::fuzz::CutReads(input)) {
    if (!link.Connected()) break;  // nothing more arrives once this machine has left
    link.OnRead(read);
    // The host may change the seat count only while seats join.
    vlm::fuzz::CheckMatch(m, client.session.LocalSeat(),
                          m.SeatCount == seats ? outside : vlm::fuzz::OutsideSeats(m));
  }
  return 0;
}
