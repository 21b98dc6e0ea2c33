// The host's handling of what clients send, in a running match: every seat joins with a valid
// sequence, then the input is fed as reads from the clients' connections (and lost connections);
// the host's own turns in between, and lost connections that connect again; after each the match
// keeps its invariants and is running or over. The connections are unconnected objects handed
// straight to the server's events, so no socket carries the reads; each read goes through its
// connection's framed reader, so the input also splits messages anywhere between reads.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "testkit/net_table.h"
#include "tests/fuzz/fuzz_net_match.h"

using vlm::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static vlm::net::PollWatch watch;
  // The first byte chooses the seats, the battle and a team page's swap.
  const int seats = 2 + data[0] % 3;
  const auto battle = static_cast<vlm::BattleKind>(data[0] / 3 % 3);

  vlm::net::test::Machine host(watch, 1, "Hal", 0);
  vlm::Match& m = host.match;
  m.EditSetup([&](vlm::MatchSetup& setup) {
    setup.SeatCount = seats;
    setup.Battle = battle;
  });
  host.session.SetPort(0);
  Check(host.session.RegisterSession("Hal's game", ""), "the host listens");
  host.OpenWaitingRoom();
  m.EditSetup([](vlm::MatchSetup& setup) {
    for (int s = 0; s < vlm::SeatSlots; ++s) setup.Seats[s].Team = s % 2;
  });

  auto& server = const_cast<vlm::net::TcpServer&>(host.session.Server());
  std::array<vlm::net::TcpConnection, 3> connections;
  std::array<bool, 3> lost{};
  for (int c = 0; c + 1 < seats; ++c) {
    bool accept = true;
    server.OnAccept(connections[c], accept);
    Check(accept, "a free seat is given");
    const std::string seat = std::to_string(c + 1);
    server.OnClientRead(connections[c], "IMG:" + seat + ",NAM:Player" + seat + ",");
  }
  if (battle == vlm::BattleKind::Team) {
    Check(host.shell.teamPage > 0, "the team page opens once every seat joined");
    // What the team page does: perhaps one swap of two seats, then the start.
    const int pairs[][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    if (const int pick = data[0] / 9 % 7; pick < 6)
      m.EditSetup(
          [&](vlm::MatchSetup& setup) { SwapTeams(setup, pairs[pick][0], pairs[pick][1]); });
    host.session.ReseatConnections(m.SettleTeams());
    host.session.BroadcastMatchSetup();
  }
  Check(host.session.Net().MatchStarted && host.session.AllSeatsJoined(), "the match runs");
  const std::vector<std::string> outside = vlm::fuzz::OutsideSeats(m);

  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  for (const std::string& read : vlm::fuzz::CutReads(input)) {
    const unsigned char head = static_cast<unsigned char>(read[0]);
    const int c = head % (seats - 1);
    if (head & 0x40) {
      // The host's own turn, so that the clients' seats come to act: a play or else a discard,
      // then the end of the turn (each refused when the rules do not allow it).
      host.Play(head % vlm::HandSize);
      host.Discard(head % vlm::HandSize);
      host.EndTurn();
    } else if (lost[c]) {
      // A machine whose connection was lost connects again: during the running match it may
      // only ask for its held seat back, once.
      if (head & 0x20) {
        bool accept = false;
        server.OnAccept(connections[c], accept);
        if (accept) lost[c] = false;
      }
      continue;
    } else if (head & 0x80) {
      server.OnClientDisconnected(connections[c]);
      lost[c] = true;
    } else {
      server.OnClientRead(connections[c], read.substr(1));
    }
    vlm::fuzz::CheckMatch(m, host.session.LocalSeat(), outside);
    Check(host.session.LocalSeat() == 0, "the host plays seat 0");
    Check(host.session.Net().MatchStarted || m.MatchOver, "the match is running or over");
    Check(host.session.AllSeatsJoined(), "a running match stays joined");
  }
  return 0;
}
