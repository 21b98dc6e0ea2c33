// A player whose connection was lost takes the held seat back with the seat's token: the seat
// token itself, the ticket the shell keeps, rejoins in duels and Team battles (also through a
// relay that cuts every stream into small pieces), and every way the host refuses one.
#include <gtest/gtest.h>

#include <set>

#include "net/seat_token.h"
#include "rules/match_snapshot.h"
#include "testkit/agreed_state.h"
#include "testkit/net_table.h"

namespace vlm::net::test {
namespace {

TEST(SeatToken, IsFreshRandomHexAndComparedWhole) {
  const std::string a = NewSeatToken(), b = NewSeatToken();
  ASSERT_EQ(a.size(), kSeatTokenLength);
  EXPECT_GE(kSeatTokenLength * 4, 128u);
  EXPECT_TRUE(WellFormedToken(a));
  EXPECT_NE(a, b);
  std::string last = a;
  last.back() = last.back() == '0' ? '1' : '0';
  struct Case {
    std::string shown;
    bool same;
  };
  const Case cases[] = {{a, true},        {last, false},          {a.substr(0, 31), false},
                        {a + "0", false}, {std::string(), false}, {b, false}};
  for (const Case& c : cases) EXPECT_EQ(SameToken(a, c.shown), c.same) << c.shown;
  EXPECT_FALSE(SameToken("", ""));  // no token gives any seat back
  for (const char* bad : {"", "12 4", "ab,cd", "\"x\"", "zz"}) EXPECT_FALSE(WellFormedToken(bad));
  EXPECT_FALSE(WellFormedToken(std::string(65, 'a')));
}

// Every copy in the match holds the same match.
void ExpectAllAgree(NetTable& t) {
  for (auto& c : t.clients) {
    if (c->session.Joining() != ClientPhase::Running) continue;  // a machine turned away
    EXPECT_EQ(MatchDigest(c->match), MatchDigest(t.host->match)) << c->match.Player[0].PlayerName;
    EXPECT_EQ(Snapshot(c->match), Snapshot(t.host->match));
  }
}

bool Shows(const Machine& m, const std::string& line) {
  return std::find(m.shell.lines.begin(), m.shell.lines.end(), line) != m.shell.lines.end();
}

// Low castles, no walls and plenty to pay with on every copy, so that a match ends soon.
void Quicken(NetTable& t) {
  std::vector<Match*> all{&t.host->match};
  for (auto& c : t.clients) all.push_back(&c->match);
  for (Match* m : all) {
    MatchTestAccess access(*m);
    for (int s = 0; s < m->SeatCount; ++s) {
      access.State().Castle[s].Height = 2;
      access.State().Wall[s].Height = 0;
      access.State().Mana[s].Stock = access.State().Stone[s].Stock = access.State().Gold[s].Stock =
          60;
    }
    access.RefreshPlayable(false);
  }
}

// One turn of the current seat's machine: the first card the rules take (a card that waits for
// a target aimed at the first enemy that can be hit), else a discard; then the end of the turn.
void TakeTurn(NetTable& t) {
  const int seat = t.host->match.CurrentSeat;
  Machine& m = t.at(seat);
  bool played = false;
  for (int slot = 0; slot < HandSize && !played; ++slot) played = m.Play(slot).Accepted();
  for (int slot = 0; slot < HandSize && !played; ++slot) played = m.Discard(slot).Accepted();
  ASSERT_TRUE(t.Settle([&] { return !m.session.OwnPlayPending(); }));
  t.Drain();
  for (int target = 0; target < m.match.SeatCount && m.match.AwaitingTarget; ++target) {
    if (m.Target(target).Accepted()) {
      ASSERT_TRUE(t.Settle([&] { return !m.session.OwnPlayPending(); }));
      t.Drain();
    }
  }
  if (t.host->match.MatchOver) return;
  m.EndTurn();
  ASSERT_TRUE(
      t.Settle([&] { return t.host->match.CurrentSeat != seat || t.host->match.MatchOver; }));
  t.Drain();
}

// The current seat's machine only ends its turn.
void PassTurn(NetTable& t) {
  const int seat = t.host->match.CurrentSeat;
  ASSERT_TRUE(t.at(seat).EndTurn().Accepted());
  ASSERT_TRUE(t.Settle([&] { return t.host->match.CurrentSeat != seat; }));
  t.Drain();
}

struct Table {
  const char* name;
  int seats;
  BattleKind battle;
  bool relay;
};

class RejoinedSeat : public ::testing::TestWithParam<Table> {
 protected:
  void SetUp() override {
    if (GetParam().relay) t.UseRelay();
    if (GetParam().battle == BattleKind::Team) {
      const char* names[] = {"Ann", "Bob", "Cid"};
      for (int i = 1; i < GetParam().seats; ++i) {
        Machine& c = t.Join(names[i - 1], i);
        ASSERT_TRUE(t.Settle([&] { return c.session.LocalSeat() == i; }));
      }
      ASSERT_TRUE(t.Settle([&] { return t.host->shell.teamPage >= 1; }));
      t.host->session.BroadcastMatchSetup();
      ASSERT_TRUE(t.Settle([&] {
        for (auto& c : t.clients)
          if (c->session.Joining() != ClientPhase::Running) return false;
        return true;
      }));
    } else {
      t.Fill();
    }
    t.Drain();
  }
  NetTable t{GetParam().seats, GetParam().battle};
};

TEST_P(RejoinedSeat, TakesItsSeatBackWithItsTokenAndPlaysOnToTheEnd) {
  // Every client holds a ticket for its own seat once the match runs.
  for (auto& c : t.clients) {
    const std::optional<RejoinTicket> ticket = c->shell.Ticket();
    ASSERT_TRUE(ticket);
    EXPECT_EQ(ticket->seat, c->session.LocalSeat());
    EXPECT_EQ(ticket->port, t.JoinPort());
    EXPECT_EQ(ticket->host, "127.0.0.1");
    EXPECT_TRUE(WellFormedToken(ticket->token));
  }
  PassTurn(t);  // Ann's turn: she is lost on it
  const std::optional<RejoinTicket> ticket = t.Kill(1);
  ASSERT_TRUE(ticket);
  ASSERT_TRUE(t.Settle([&] { return t.host->session.HeldSeconds(1) > 0; }));
  t.Drain();
  const std::string lost = LostConnectionLine("Ann", 60);
  EXPECT_TRUE(Shows(*t.host, lost));
  for (auto& c : t.clients) EXPECT_TRUE(Shows(*c, lost));
  EXPECT_FALSE(Shows(*t.host, "Client disconnected..."));
  ASSERT_EQ(t.host->match.CurrentSeat, 1);  // the match waits on Ann's turn

  Machine& ann = t.Rejoin(*ticket, "Ann", 1);
  EXPECT_EQ(ann.session.Joining(), ClientPhase::Connecting);
  std::set<ClientPhase> phases;
  ASSERT_TRUE(t.Settle([&] {
    phases.insert(ann.session.Joining());
    return ann.session.Joining() == ClientPhase::Running && ann.shell.Ticket() &&
           ann.shell.Ticket()->token != ticket->token;
  }));
  t.Drain();
  EXPECT_EQ(phases, (std::set<ClientPhase>{ClientPhase::Connecting, ClientPhase::Running}));
  EXPECT_EQ(ann.shell.calls, (std::vector<std::string>{"board", "resumed"}));
  EXPECT_EQ(ann.session.LocalSeat(), 1);
  EXPECT_EQ(t.host->session.HeldSeconds(1), 0);
  EXPECT_TRUE(t.host->match.Player[1].Connected);
  for (auto& c : t.clients) EXPECT_EQ(c->session.HeldSeconds(1), 0);
  EXPECT_TRUE(Shows(*t.host, BackLine("Ann")));
  for (auto& c : t.clients) EXPECT_TRUE(Shows(*c, BackLine("Ann")));
  EXPECT_EQ(ann.match.Player[0].PlayerName, "Hal");
  ExpectAllAgree(t);

  // Her turn, resumed where the host's match stands; then on to the end.
  Quicken(t);
  for (int turn = 0; turn < 60 && !t.host->match.MatchOver; ++turn) {
    TakeTurn(t);
    ExpectAllAgree(t);
  }
  ASSERT_TRUE(t.host->match.MatchOver);
  ExpectAllAgree(t);
  for (auto& c : t.clients) {
    EXPECT_FALSE(c->shell.Ticket());  // the match is over: nothing to come back to
    EXPECT_FALSE(Shows(*c, kOutOfStepLine));
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, RejoinedSeat,
                         ::testing::Values(Table{"duel", 2, BattleKind::War, false},
                                           Table{"duel_relay", 2, BattleKind::War, true},
                                           Table{"team", 4, BattleKind::Team, false},
                                           Table{"team_relay", 4, BattleKind::Team, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// A running 3-seat War match of Hal, Ann and Bob.
class HeldSeat : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Fill();
    t.Drain();
  }
  // Bob's machine is killed and his seat held; returns his ticket.
  RejoinTicket LoseBob() {
    const std::optional<RejoinTicket> ticket = t.Kill(2);
    EXPECT_TRUE(ticket);
    EXPECT_TRUE(t.Settle([&] { return t.host->session.HeldSeconds(2) > 0; }));
    t.Drain();
    return ticket.value_or(RejoinTicket{});
  }
  // A fresh machine tries `ticket`; true when it got the seat.
  bool TryRejoin(const RejoinTicket& ticket) {
    Machine& m = t.Rejoin(ticket, "Bob", 2);
    EXPECT_TRUE(t.Settle([&] {
      return m.session.Joining() == ClientPhase::Running ||
             (m.session.Joining() == ClientPhase::Idle && !m.shell.failures.empty());
    }));
    t.Drain();
    return m.session.Joining() == ClientPhase::Running;
  }
  Machine& last() { return *t.clients.back(); }
  NetTable t{3, BattleKind::War};
};

TEST_F(HeldSeat, TheMatchWaitsOnlyOnTheHeldSeatsOwnTurnWhichTheRejoinResumes) {
  const RejoinTicket ticket = LoseBob();
  // Hal and Ann play on while Bob's seat is held.
  PassTurn(t);
  PassTurn(t);
  ASSERT_EQ(t.host->match.CurrentSeat, 2);
  t.host->shell.now += kHoldMs / 2;
  t.host->session.Tick();
  t.Drain();
  EXPECT_EQ(t.host->match.CurrentSeat, 2);  // nobody moves Bob's turn on
  EXPECT_EQ(t.host->EndTurn().Why, Refusal::NotYourTurn);
  t.at(1).session.Client().Send("ETR:2,");
  t.Drain();
  EXPECT_EQ(t.host->match.CurrentSeat, 2);
  EXPECT_EQ(t.host->session.HeldSeconds(2), static_cast<int>(kHoldMs / 2000));

  ASSERT_TRUE(TryRejoin(ticket));
  Machine& bob = last();
  EXPECT_EQ(bob.match.CurrentSeat, 2);  // back on his own turn
  TakeTurn(t);
  EXPECT_EQ(t.host->match.CurrentSeat, 0);
  ExpectAllAgree(t);
}

TEST_F(HeldSeat, WhoNeverReturnsLeavesWhenTheHoldRunsOut) {
  const RejoinTicket ticket = LoseBob();
  t.host->shell.now += kHoldMs - 1;
  t.host->session.Tick();
  t.Drain();
  EXPECT_FALSE(t.host->match.Player[2].Eliminated);
  t.host->shell.now += 1;
  t.host->session.Tick();
  ASSERT_TRUE(t.Settle([&] { return t.at(1).match.Player[2].Eliminated; }));
  t.Drain();
  for (Machine* m : {t.host.get(), &t.at(1)}) EXPECT_TRUE(Shows(*m, LeftGameLine("Bob")));
  EXPECT_FALSE(TryRejoin(ticket));
  EXPECT_EQ(last().shell.failures.back(),
            kSeatNotGivenBack + RejoinRefusalText(RejoinRefusal::NotHeld));
  ExpectAllAgree(t);
}

// Every ticket the host turns down: the machine is told why, the ticket is withdrawn, the
// connection closed, and the seat stays held for its player, whose own ticket still works.
struct Refused {
  const char* name;
  void (*spoil)(RejoinTicket&);
  RejoinRefusal why;
};

class RefusedTicket : public HeldSeat, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedTicket, IsToldWhyAndTheSeatStaysHeldForItsPlayer) {
  const RejoinTicket ticket = LoseBob();
  RejoinTicket spoilt = ticket;
  GetParam().spoil(spoilt);
  EXPECT_FALSE(TryRejoin(spoilt));
  Machine& tried = last();
  EXPECT_EQ(tried.shell.failures,
            std::vector<std::string>{kSeatNotGivenBack + RejoinRefusalText(GetParam().why)});
  EXPECT_EQ(tried.shell.failureCodes, std::vector<int>{0});
  ASSERT_FALSE(tried.shell.tickets.empty());
  EXPECT_FALSE(tried.shell.tickets.back());
  EXPECT_FALSE(tried.session.ClientConnected());
  EXPECT_TRUE(tried.shell.lines.empty());  // it heard nothing of the match
  EXPECT_EQ(tried.shell.boardShown, 0);
  EXPECT_GT(t.host->session.HeldSeconds(2), 0);
  EXPECT_EQ(t.host->session.Server().Connections().size(), 1u);  // Ann's
  // Rejoined during Hal's turn: the match goes on through Bob's.
  EXPECT_TRUE(TryRejoin(ticket));
  ExpectAllAgree(t);
  for (int turn = 0; turn < 3; ++turn) TakeTurn(t);
  ExpectAllAgree(t);
}

INSTANTIATE_TEST_SUITE_P(
    Tickets, RefusedTicket,
    ::testing::Values(
        Refused{"wrong_token", [](RejoinTicket& k) { k.token[5] = k.token[5] == 'a' ? 'b' : 'a'; },
                RejoinRefusal::WrongToken},
        Refused{"short_token", [](RejoinTicket& k) { k.token.pop_back(); },
                RejoinRefusal::WrongToken},
        Refused{"seat_not_held", [](RejoinTicket& k) { k.seat = 1; }, RejoinRefusal::NotHeld},
        Refused{"seat_of_no_player", [](RejoinTicket& k) { k.seat = 3; }, RejoinRefusal::NotHeld}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(HeldSeat, ATokenGivesTheSeatBackOnce) {
  const RejoinTicket first = LoseBob();
  ASSERT_TRUE(TryRejoin(first));
  const std::optional<RejoinTicket> second = t.Kill(2);
  ASSERT_TRUE(second);
  EXPECT_NE(second->token, first.token);
  ASSERT_TRUE(t.Settle([&] { return t.host->session.HeldSeconds(2) > 0; }));
  EXPECT_FALSE(TryRejoin(first));
  EXPECT_EQ(last().shell.failures.back(),
            kSeatNotGivenBack + RejoinRefusalText(RejoinRefusal::WrongToken));
  EXPECT_TRUE(TryRejoin(*second));
  ExpectAllAgree(t);
}

TEST_F(HeldSeat, AConnectionHasOneTryAndFewMayWaitAtOnce) {
  const RejoinTicket ticket = LoseBob();
  std::vector<std::unique_ptr<RawPeer>> raws;
  for (int i = 0; i < kMostRejoiners + 1; ++i)
    raws.push_back(std::make_unique<RawPeer>(t.watch, t.Port()));
  ASSERT_TRUE(t.Settle([&] { return raws.back()->closed; }));  // one too many: let go at once
  t.Drain();
  for (int i = 0; i < kMostRejoiners; ++i) EXPECT_FALSE(raws[i]->closed) << i;
  // Waiting connections hear nothing of the match.
  t.host->session.SendChat("secret plans");
  t.Drain();
  for (auto& raw : raws) EXPECT_EQ(raw->received, "");
  // A wrong token and then the right one on the same connection: refused, the right one unread.
  raws[0]->client.Send("RJN:2" + std::string(32, 'a') + ",RJN:2" + ticket.token + ",");
  raws[1]->client.Send("IMG:1,NAM:Eve,");  // not a rejoin: let go without a word
  ASSERT_TRUE(t.Settle([&] { return raws[0]->closed && raws[1]->closed; }));
  EXPECT_EQ(raws[0]->received, "RJX:3,");
  EXPECT_EQ(raws[1]->received, "");
  EXPECT_GT(t.host->session.HeldSeconds(2), 0);
  // The silent ones go after 10 s, as any connection that never announces itself.
  t.host->shell.now += kAnnounceMs;
  t.host->session.Tick();
  ASSERT_TRUE(t.Settle([&] {
    for (int i = 2; i < kMostRejoiners; ++i)
      if (!raws[i]->closed) return false;
    return true;
  }));
  EXPECT_GT(t.host->session.HeldSeconds(2), 0);
  EXPECT_TRUE(TryRejoin(ticket));
}

TEST_F(HeldSeat, TheTicketIsWithdrawnWhenThePlayerLeavesOnPurposeOrTheHostEndsTheGame) {
  Machine& ann = t.at(1);
  ASSERT_TRUE(ann.shell.Ticket());
  EXPECT_EQ(ann.shell.tickets.size(), 1u);  // given once the match runs, not before
  ann.session.SendLeave();
  ASSERT_FALSE(ann.shell.Ticket());
  Machine& bob = t.at(2);
  ASSERT_TRUE(bob.shell.Ticket());
  t.host->session.LeaveAsHost();
  ASSERT_TRUE(t.Settle([&] { return bob.session.Joining() == ClientPhase::Idle; }));
  EXPECT_FALSE(bob.shell.Ticket());
}

TEST_F(HeldSeat, AHostThatVanishesLeavesTheTicketForALaterRejoin) {
  Machine& ann = t.at(1);
  const RejoinTicket ticket = *ann.shell.Ticket();
  t.host.reset();
  ASSERT_TRUE(t.Settle([&] { return ann.session.Joining() == ClientPhase::Idle; }));
  EXPECT_TRUE(ann.shell.Ticket());
  // Nobody listens there now: told so, with the socket's reason, and the ticket is kept.
  ann.session.Rejoin(ticket);
  ASSERT_TRUE(t.Settle([&] { return !ann.shell.failures.empty(); }));
  EXPECT_NE(ann.shell.failureCodes.back(), 0);
  EXPECT_TRUE(ann.shell.Ticket());
  EXPECT_EQ(ann.session.Joining(), ClientPhase::Idle);
}

// Bob's machine lost the network without a word reaching the host (half-open): the host still
// counts his old connection, which the test keeps open and never reads or writes again.
class HalfOpenSeat : public HeldSeat {
 protected:
  void SetUp() override {
    Machine& ann = t.Join("Ann", 1);
    ASSERT_TRUE(t.Settle([&] { return ann.session.LocalSeat() == 1; }));
    bob = std::make_unique<Machine>(bobWatch, 150, "Bob", 2);
    bob->session.SetPort(t.Port());
    bob->session.Join("127.0.0.1", 3, "WAR!");
    bob->OpenWaitingRoom();
    for (int i = 0; i < 1000 && !(bob->shell.Ticket() && ann.session.AllSeatsJoined()); ++i) {
      t.watch.Poll(5);
      bobWatch.Poll(5);
    }
    ASSERT_TRUE(bob->shell.Ticket());
    t.Drain();
    ASSERT_EQ(t.host->session.Server().Connections().size(), 2u);
  }
  // Connections the host counts as playing `seat`.
  int SeatedOn(int seat) {
    int n = 0;
    for (const auto& c : t.host->session.Server().Connections())
      n += c->Connected() && t.host->session.ConnectionSeat(*c) == seat;
    return n;
  }
  PollWatch bobWatch;
  std::unique_ptr<Machine> bob;
};

TEST_F(HalfOpenSeat, TheSeatsTokenTakesItOverAndAWrongOneChangesNothing) {
  const RejoinTicket ticket = *bob->shell.Ticket();
  RejoinTicket wrong = ticket;
  wrong.token[3] = wrong.token[3] == 'a' ? 'b' : 'a';
  EXPECT_FALSE(TryRejoin(wrong));
  EXPECT_EQ(last().shell.failures.back(),
            kSeatNotGivenBack + RejoinRefusalText(RejoinRefusal::NotHeld));
  EXPECT_EQ(SeatedOn(2), 1);  // the old connection still plays the seat
  EXPECT_EQ(t.host->session.HeldSeconds(2), 0);
  EXPECT_TRUE(t.host->match.Player[2].Connected);

  ASSERT_TRUE(TryRejoin(ticket));  // the real token still works
  EXPECT_EQ(SeatedOn(2), 1);       // the new connection only
  EXPECT_EQ(t.host->session.Server().Connections().size(), 2u);
  EXPECT_TRUE(Shows(*t.host, BackLine("Bob")));
  EXPECT_NE(last().shell.Ticket()->token, ticket.token);
  ExpectAllAgree(t);
  // The used token gives nothing back any more, and the match plays on with the new machine.
  EXPECT_FALSE(TryRejoin(ticket));
  for (int turn = 0; turn < 4; ++turn) TakeTurn(t);
  ExpectAllAgree(t);
  EXPECT_EQ(SeatedOn(2), 1);
}

TEST(Rejoin, AHostThatNeverAnswersLetsTheMachineGoInTime) {
  PollWatch watch;
  TcpServer silent(watch);
  silent.OnAccept = [](TcpConnection&, bool& accept) { accept = true; };
  silent.SetPort(0);
  silent.SetListen(true);
  Machine m(watch, 5, "Ann", 1);
  ASSERT_TRUE(m.session.Rejoin({"127.0.0.1", silent.BoundPort(), 1, std::string(32, 'a')}));
  ASSERT_TRUE(watch.PollUntil([&] { return silent.Connections().size() == 1; }));
  EXPECT_EQ(m.shell.wake, m.shell.now + kAnnounceMs);
  m.shell.now += kAnnounceMs;
  m.session.Tick();
  EXPECT_EQ(m.session.Joining(), ClientPhase::Idle);
  EXPECT_EQ(m.shell.failures,
            std::vector<std::string>{std::string(kSeatNotGivenBack) + kRejoinNoAnswerText});
  EXPECT_TRUE(m.shell.tickets.empty());  // not refused: the ticket stays
  // A damaged ticket is not even tried, and is withdrawn.
  EXPECT_FALSE(m.session.Rejoin({"127.0.0.1", silent.BoundPort(), 1, "not a token"}));
  ASSERT_EQ(m.shell.tickets.size(), 1u);
  EXPECT_FALSE(m.shell.tickets.back());
}

TEST(Rejoin, AHostWhoseMatchHasNotBegunRefusesIt) {
  NetTable t(3, BattleKind::War);
  Machine& m = t.Rejoin({"127.0.0.1", t.Port(), 1, std::string(32, 'a')}, "Ann", 1);
  ASSERT_TRUE(t.Settle([&] { return !m.shell.failures.empty(); }));
  EXPECT_EQ(m.shell.failures.back(), kSeatNotGivenBack + RejoinRefusalText(RejoinRefusal::NoMatch));
  ASSERT_TRUE(t.Settle([&] { return t.host->session.JoinedCount() == 1; }));
}

}  // namespace
}  // namespace vlm::net::test
