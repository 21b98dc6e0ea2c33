// Host and client roles over loopback: the set-up, relays and echoes, the host's checks of who
// may act, departures and lost connections, chat.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "net/wire.h"
#include "testkit/agreed_state.h"
#include "testkit/net_table.h"

namespace vlm::net::test {
namespace {

constexpr int kRanger = 13;        // needs a target, costs 1 gold
constexpr int kTaxCollector = 25;  // no target, costs 2 gold
constexpr int kPlague = 63;        // may not be discarded
constexpr int kRedDragon = 56;     // costs 9 stone, 5 mana, 10 gold: beyond the start stocks

// Puts a card into a slot of every machine's copy, as if it had been dealt.
void DealEverywhere(NetTable& t, int seat, int slot, int id) {
  std::vector<Match*> all{&t.host->match};
  for (auto& c : t.clients) all.push_back(&c->match);
  for (Match* m : all) {
    MatchTestAccess access(*m);
    AssignCard(access.State().Hand[seat][slot], id);
    access.State().Hand[seat][slot].SlotEmpty = false;
    access.RefreshPlayable(false);
  }
}

bool AllEqual(NetTable& t) {
  for (auto& c : t.clients)
    if (Snapshot(c->match) != Snapshot(t.host->match)) return false;
  return true;
}

TEST(NetSetUp, DuelStartsWithTheFirstClientsNameAndEveryMachineAgrees) {
  NetTable t(2, BattleKind::War);
  Machine& ann = t.Join("Ann", 3);
  ASSERT_TRUE(t.Settle([&] { return ann.shell.boardShown == 1 && t.host->shell.boardShown == 1; }));
  EXPECT_EQ(ann.session.LocalSeat(), 1);
  EXPECT_TRUE(t.host->session.Net().MatchStarted);
  EXPECT_EQ(t.host->match.Player[1].PlayerName, "Ann");
  EXPECT_EQ(t.host->match.Player[1].Portrait, 3);
  EXPECT_EQ(ann.match.Player[0].PlayerName, "Hal");
  EXPECT_EQ(Snapshot(ann.match), Snapshot(t.host->match));
  EXPECT_EQ(t.host->shell.lines, (std::vector<std::string>{"Client connected..."}));
  // A third machine that tries to join the running duel is let go at once, having heard nothing
  // of the match, while the match carries on.
  RawPeer extra(t.watch, t.Port());
  ASSERT_TRUE(t.Settle([&] { return extra.client.Connected(); }));
  extra.client.Send("IMG:1,NAM:Eve,");
  ASSERT_TRUE(t.Settle([&] { return extra.closed; }));
  EXPECT_EQ(extra.received, "");
  EXPECT_EQ(t.host->session.Server().Connections().size(), 1u);
}

TEST(NetSetUp, StartsOnlyWhenEverySeatAnnouncedPortraitAndName) {
  NetTable t(3, BattleKind::War);
  RawPeer first(t.watch, t.Port());
  ASSERT_TRUE(t.Settle([&] { return first.client.Connected(); }));
  first.client.Send("IMG:1,");
  ASSERT_TRUE(t.Settle([&] { return first.received.find("PIN:1,") != std::string::npos; }));
  // The last seat announces itself fully before the first has sent its name.
  Machine& bob = t.Join("Bob", 2);
  ASSERT_TRUE(t.Settle([&] { return bob.session.LocalSeat() == 2; }));
  t.Drain();
  EXPECT_FALSE(t.host->session.AllSeatsJoined());
  EXPECT_FALSE(t.host->session.Net().MatchStarted);
  first.client.Send("NAM:Ann,");
  ASSERT_TRUE(t.Settle([&] { return bob.shell.boardShown == 1; }));
  EXPECT_EQ(bob.match.Player[1].PlayerName, "Ann");
}

TEST(NetSetUp, SeatOfAClientLostBeforeTheStartGoesToTheNextPlayer) {
  NetTable t(3, BattleKind::Cycle);
  // The lobby's row is counted down again once the seat is free, not left "full" until the next
  // heartbeat (a turned-away machine would otherwise keep a duel's row full for a minute).
  int joinedWhenLeft = -1;
  t.host->lobby.onLeft = [&] { joinedWhenLeft = t.host->session.JoinedCount(); };
  {
    RawPeer gone(t.watch, t.Port());
    ASSERT_TRUE(t.Settle([&] { return gone.client.Connected(); }));
    gone.client.Send("IMG:1,NAM:Gus,");
    ASSERT_TRUE(t.Settle([&] { return t.host->match.Player[1].PlayerName == "Gus"; }));
    EXPECT_EQ(t.host->session.JoinedCount(), 2);
  }
  ASSERT_TRUE(t.Settle([&] { return t.host->session.JoinedCount() == 1; }));
  EXPECT_FALSE(t.host->match.Player[1].Connected);
  EXPECT_EQ(t.host->lobby.joined, 1);
  EXPECT_EQ(t.host->lobby.left, 1);
  EXPECT_EQ(joinedWhenLeft, 1);
  t.Fill();
  EXPECT_EQ(t.host->match.Player[1].PlayerName, "Ann");
  EXPECT_EQ(t.host->match.Player[2].PlayerName, "Bob");
  EXPECT_TRUE(AllEqual(t));
}

TEST(NetPhases, EachSideWalksItsPhasesInOrder) {
  NetTable t(4, BattleKind::Team);
  EXPECT_EQ(t.host->session.Hosting(), HostPhase::Waiting);
  const char* names[] = {"Ann", "Bob", "Cid"};
  for (int i = 1; i < 4; ++i) {
    Machine& c = t.Join(names[i - 1], i);
    EXPECT_EQ(c.session.Joining(), ClientPhase::Connecting);
    ASSERT_TRUE(t.Settle([&] { return c.session.Joining() == ClientPhase::Seated; }));
  }
  ASSERT_TRUE(t.Settle([&] { return t.host->session.Hosting() == HostPhase::ArrangingTeams; }));
  EXPECT_EQ(t.host->session.PhaseText(), "arranging_teams");
  t.host->session.BroadcastMatchSetup();
  EXPECT_EQ(t.host->session.Hosting(), HostPhase::Running);
  ASSERT_TRUE(t.Settle([&] {
    for (auto& c : t.clients)
      if (c->session.Joining() != ClientPhase::Running) return false;
    return true;
  }));
  Machine& ann = t.client(0);
  ann.session.SendLeave();
  EXPECT_EQ(ann.session.Joining(), ClientPhase::Leaving);
  EXPECT_EQ(ann.session.PhaseText(), "leaving");
  ASSERT_TRUE(t.Settle([&] { return ann.session.Joining() == ClientPhase::Idle; }));
  t.host->session.LeaveAsHost();
  EXPECT_EQ(t.host->session.Hosting(), HostPhase::Idle);
  ASSERT_TRUE(t.Settle([&] {
    return t.client(1).session.Joining() == ClientPhase::Idle &&
           t.client(2).session.Joining() == ClientPhase::Idle;
  }));
  EXPECT_EQ(t.client(1).shell.lines.back(), kHostEndedLine);
}

TEST(NetSetUp, ConnectionsThatNeverAnnounceLoseTheirSeatsAfterTenSeconds) {
  NetTable t(3, BattleKind::War);
  RawPeer first(t.watch, t.Port()), second(t.watch, t.Port());
  ASSERT_TRUE(t.Settle([&] { return t.host->session.JoinedCount() == 3; }));
  first.client.Send("IMG:1,");  // a portrait but never a name
  t.Drain();
  EXPECT_EQ(t.host->shell.wake, t.host->shell.now + kAnnounceMs);
  t.host->shell.now += kAnnounceMs - 1;
  t.host->session.Tick();
  t.Drain();
  EXPECT_EQ(t.host->session.JoinedCount(), 3);
  t.host->shell.now += 1;
  t.host->session.Tick();
  ASSERT_TRUE(t.Settle([&] { return first.closed && second.closed; }));
  EXPECT_EQ(t.host->session.JoinedCount(), 1);
  EXPECT_EQ(t.host->shell.wake, 0u);  // nobody left to wait for
  t.Fill();
  EXPECT_TRUE(AllEqual(t));
}

TEST(NetSetUp, DepartureBeforeTheSeatNumberIsConfirmedToTheLeaverOnly) {
  NetTable t(3, BattleKind::War);
  RawPeer leaver(t.watch, t.Port());
  RawPeer waiting(t.watch, t.Port());
  ASSERT_TRUE(t.Settle([&] { return t.host->session.JoinedCount() == 3; }));
  leaver.client.Send("KIL:-1,");  // its back button before "PIN" arrived
  ASSERT_TRUE(t.Settle([&] { return leaver.received.find("OKD:-1,") != std::string::npos; }));
  t.Drain();
  // "OKD:-1" would also send away every other client that has no seat number yet.
  EXPECT_EQ(waiting.received.find("OKD"), std::string::npos);
  EXPECT_EQ(t.host->session.JoinedCount(), 2);
  EXPECT_FALSE(t.host->match.Player[1].Eliminated);
  EXPECT_NE(waiting.received.find("PDI:1,"), std::string::npos);  // the seat is free again
}

// A machine told that its seat is given up closes its connection itself; one that ignores it is
// closed by the host after a while, whichever way the seat went.
TEST(NetSetUp, AMachineThatIgnoresItsSeatsReleaseIsClosedInTime) {
  struct Case {
    const char* name;
    int seats;  // a duel starts as soon as its one client is announced
    std::function<void(NetTable&, RawPeer&)> release;
  };
  const Case cases[] = {
      {"removed by the host", 3, [](NetTable& t, RawPeer&) { t.host->session.RemoveSeat(1); }},
      {"left before its seat number", 3, [](NetTable&, RawPeer& p) { p.client.Send("KIL:-1,"); }},
      {"left the waiting room", 3, [](NetTable&, RawPeer& p) { p.client.Send("KIL:1,"); }},
      {"left the running match", 2, [](NetTable&, RawPeer& p) { p.client.Send("KIL:1,"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NetTable t(c.seats, BattleKind::War);
    RawPeer stubborn(t.watch, t.Port());
    ASSERT_TRUE(t.Settle([&] { return stubborn.client.Connected(); }));
    stubborn.client.Send("IMG:1,NAM:Gus,");
    ASSERT_TRUE(t.Settle([&] { return stubborn.received.find("PIN:1,") != std::string::npos; }));
    t.Drain();
    c.release(t, stubborn);
    ASSERT_TRUE(t.Settle([&] { return stubborn.received.find("OKD:") != std::string::npos; }));
    t.Drain();
    EXPECT_EQ(t.host->shell.wake, t.host->shell.now + kReleaseMs);
    t.host->shell.now += kReleaseMs - 1;
    t.host->session.Tick();
    t.Drain();
    EXPECT_FALSE(stubborn.closed);
    t.host->shell.now += 1;
    t.host->session.Tick();
    ASSERT_TRUE(t.Settle([&] { return stubborn.closed; }));
    t.Drain();
    EXPECT_TRUE(t.host->session.Server().Connections().empty());
    EXPECT_EQ(t.host->shell.wake, 0u);  // nobody left to wait for
    const auto& lines = t.host->shell.lines;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), kSilentPeerLine), 0);
    // A player who left the running match is told once, not again when the connection goes.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), LeftGameLine("Gus")), c.seats == 2 ? 1 : 0);
    if (c.seats > 2) {
      EXPECT_EQ(t.host->session.JoinedCount(), 1);  // the seat is free again
    }
  }
}

TEST(NetSetUp, UnreadableNumberDropsItsItemWithAMessageLineAndCutMessagesArriveWhole) {
  NetTable t(2, BattleKind::War);
  RawPeer raw(t.watch, t.Port());
  ASSERT_TRUE(t.Settle([&] { return raw.client.Connected(); }));
  raw.client.Send("IMG:x1,NAM:Ev");
  t.Drain();
  EXPECT_EQ(t.host->shell.lines.back(), "'x1' is not a number");
  EXPECT_TRUE(t.host->shell.errors.empty());  // no dialog stops the host's game
  EXPECT_EQ(t.host->match.Player[1].PlayerName, "");
  // Garbage and a quoted item holding a comma change nothing.
  raw.client.Send("e,\x01\xff garbage,,,\"IMG:3,NAM:Mal\",");
  t.Drain();
  EXPECT_EQ(t.host->match.Player[1].PlayerName, "Eve");  // a message cut across reads, whole
  EXPECT_FALSE(t.host->session.Net().MatchStarted);
  raw.client.Send("IM");
  t.Drain();
  raw.client.Send("G:2,");
  ASSERT_TRUE(t.Settle([&] { return t.host->session.Net().MatchStarted; }));
  EXPECT_EQ(t.host->match.Player[1].Portrait, 2);
}

// A Team battle of Hal, Ann, Bob and Cid (teams 0, 1, 0, 1) that the host rearranges on its team
// page before the start: every machine must go on playing the seat that shows its own player.
struct Rearrangement {
  int a, b;                        // the two players the host swaps
  std::vector<std::string> names;  // by seat, after the teams were settled
};

class RearrangedTeams : public ::testing::TestWithParam<Rearrangement> {};

TEST_P(RearrangedTeams, EveryMachineKeepsPlayingTheSeatThatShowsItsPlayer) {
  const Rearrangement& r = GetParam();
  NetTable t(4, BattleKind::Team);
  const char* names[] = {"Ann", "Bob", "Cid"};
  for (int i = 1; i < 4; ++i) {
    Machine& c = t.Join(names[i - 1], i);
    ASSERT_TRUE(t.Settle([&] { return c.session.LocalSeat() == i; }));
  }
  ASSERT_TRUE(t.Settle([&] { return t.host->shell.teamPage >= 1; }));
  t.Drain();
  // What the team page's swap and start button do on a network host.
  Match& hm = t.host->match;
  hm.EditSetup([&](MatchSetup& setup) { SwapTeams(setup, r.a, r.b); });
  t.host->session.ReseatConnections(hm.SettleTeams());
  t.host->session.BroadcastMatchSetup();
  ASSERT_TRUE(t.Settle([&] {
    for (auto& c : t.clients)
      if (c->shell.boardShown != 1) return false;
    return true;
  }));
  t.Drain();
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(hm.Player[s].PlayerName, r.names[s]) << s;
    EXPECT_TRUE(hm.Player[s].Connected) << s;
  }
  EXPECT_EQ(t.host->session.LocalSeat(), 0);
  for (int i = 0; i < 3; ++i) {
    const Match& cm = t.client(i).match;  // the machine of names[i]
    const int own = t.client(i).session.LocalSeat();
    ASSERT_TRUE(own > 0 && own < 4);
    EXPECT_EQ(r.names[own], names[i]);
    EXPECT_EQ(cm.Player[own].PlayerName, names[i]);
    EXPECT_EQ(cm.Player[own].Portrait, i + 1);
  }
  for (const auto& connection : t.host->session.Server().Connections()) {
    const int seat = t.host->session.ConnectionSeat(*connection);
    ASSERT_GT(seat, 0);
    EXPECT_EQ(t.at(seat).session.LocalSeat(), seat);  // the connection is that machine's
  }
  EXPECT_TRUE(AllEqual(t));

  // A round of turns: the host takes each seat's turn only from the machine that shows it, and
  // refuses the same end of turn from every other client.
  t.host->EndTurn();
  for (int seat = 1; seat < 4; ++seat) {
    ASSERT_TRUE(t.Settle([&] { return t.at(seat).match.CurrentSeat == seat; }));
    t.Drain();
    for (auto& c : t.clients)
      if (c->session.LocalSeat() != seat)
        c->session.Client().Send("ETR:" + std::to_string(seat) + ",");
    t.Drain();
    ASSERT_EQ(hm.CurrentSeat, seat);
    t.at(seat).EndTurn();
    ASSERT_TRUE(t.Settle([&] { return hm.CurrentSeat == (seat + 1) % 4; }));
  }
  t.Drain();
  EXPECT_TRUE(AllEqual(t));
}

INSTANTIATE_TEST_SUITE_P(
    TeamPage, RearrangedTeams,
    ::testing::Values(Rearrangement{1, 2, {"Hal", "Bob", "Ann", "Cid"}},    // Ann joins Hal
                      Rearrangement{2, 3, {"Hal", "Ann", "Cid", "Bob"}},    // Cid joins Hal
                      Rearrangement{0, 1, {"Hal", "Ann", "Cid", "Bob"}},    // Hal changes sides
                      Rearrangement{1, 3, {"Hal", "Ann", "Bob", "Cid"}}));  // team mates: no move

// A running 3-seat War match: seat 1 (Ann) is current after the host's turn, holding a card in
// slot 5 she cannot pay for.
class RunningMatch : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Fill();
    DealEverywhere(t, 1, 0, kRanger);
    DealEverywhere(t, 1, 1, kTaxCollector);
    DealEverywhere(t, 1, 2, kPlague);
    DealEverywhere(t, 1, 5, kRedDragon);
    t.host->EndTurn();
    ASSERT_TRUE(
        t.Settle([&] { return ann().match.CurrentSeat == 1 && bob().match.CurrentSeat == 1; }));
    t.Drain();
    ASSERT_TRUE(AllEqual(t));
  }
  Machine& ann() { return t.at(1); }
  Machine& bob() { return t.at(2); }
  NetTable t{3, BattleKind::War};
};

TEST_F(RunningMatch, AHostThatContradictsTheMatchIsLeftForTheTitle) {
  // What no host of this game sends: each sends Bob (seat 2 of 3) to the title with a line,
  // never into a diverged match or an error box.
  const char* lies[] = {"PCN:2,", "PIN:0,",   "PIN:5,", "CRD:1063,", "NAM:7Mal,",
                        "KIL:5,", "MSG:9hi,", "PCO:4,", "PLC:zz,"};
  for (const char* lie : lies) {
    NetTable table(3, BattleKind::War);
    table.Fill();
    Machine& bob = table.client(1);
    ASSERT_EQ(bob.session.LocalSeat(), 2);
    bob.session.Client().OnRead("ETR:0,");  // an honest message first: applied
    EXPECT_EQ(bob.match.CurrentSeat, 1);
    bob.session.Client().OnRead(lie);
    EXPECT_FALSE(bob.session.ClientConnected()) << lie;
    EXPECT_EQ(bob.shell.mainMenu, 1) << lie;
    ASSERT_FALSE(bob.shell.lines.empty());
    EXPECT_EQ(bob.shell.lines.back(), kCannotFollowLine) << lie;
    EXPECT_TRUE(bob.shell.errors.empty()) << lie;
    EXPECT_EQ(bob.match.SeatCount, 3);
  }
}

TEST_F(RunningMatch, OwnPlayTakesEffectOnlyWithTheHostsEcho) {
  const std::string before = Snapshot(ann().match);
  ann().Play(1);
  EXPECT_EQ(Snapshot(ann().match), before);
  ASSERT_TRUE(t.Settle([&] { return ann().match.Hand[1][1].SlotEmpty; }));
  t.Drain();
  EXPECT_NE(Snapshot(t.host->match), before);
  EXPECT_TRUE(AllEqual(t));
}

TEST_F(RunningMatch, NothingOvertakesAnOwnPlayBeforeItsEcho) {
  ann().Play(1);
  ann().EndTurn();  // would end the turn before the play is back: ignored
  ann().Discard(2);
  EXPECT_EQ(ann().match.CurrentSeat, 1);
  ASSERT_TRUE(t.Settle([&] { return !ann().session.OwnPlayPending(); }));
  ann().EndTurn();
  t.Drain();
  EXPECT_EQ(t.host->match.CurrentSeat, 2);
  EXPECT_TRUE(ann().match.Hand[1][1].SlotEmpty);
  EXPECT_FALSE(ann().match.Hand[1][2].SlotEmpty);
  EXPECT_TRUE(AllEqual(t));
}

TEST_F(RunningMatch, HostCountsOnlyTheCurrentSeatsAllowedActions) {
  const std::string before = Snapshot(t.host->match);
  const size_t annHad = ann().shell.lines.size();
  struct Case {
    Machine* from;
    std::string message;
  };
  // Bob is not on turn; Ann asks for what the rules refuse; Bob forges Ann's seat.
  const Case cases[] = {
      {&bob(), "PLC:1,"}, {&bob(), "DSC:1,"},    {&bob(), "ETR:1,"},       {&bob(), "ETR:2,"},
      {&bob(), "SOP:0,"}, {&bob(), "KIL:1,"},    {&bob(), "MSG:1forged,"}, {&bob(), "CRD:1063,"},
      {&ann(), "DSC:2,"}, {&ann(), "ETR:2,"},    {&ann(), "SOP:2,"},       {&ann(), "PLC:9,"},
      {&ann(), "PLC:5,"}, {&ann(), "CRD:2063,"},
  };
  for (const Case& c : cases) c.from->session.Client().Send(c.message);
  t.Drain();
  EXPECT_EQ(Snapshot(t.host->match), before);
  EXPECT_TRUE(AllEqual(t));
  EXPECT_EQ(ann().shell.lines.size(), annHad);  // nothing was relayed
  EXPECT_TRUE(t.host->shell.lines.back() != "Ann: forged");
}

TEST_F(RunningMatch, TakingBackAWaitingCardIsLocalAndALaterPlayClearsItEverywhere) {
  ann().Play(0);  // Ranger: two enemies in War, so it waits for a target
  ASSERT_TRUE(t.Settle([&] { return bob().match.AwaitingTarget && ann().match.AwaitingTarget; }));
  ASSERT_TRUE(t.host->match.AwaitingTarget);
  // The click on the waiting card takes it back here only.
  ASSERT_TRUE(ann().match.Apply({ActionKind::TakeBack, 1, 0}).Applied);
  ann().Play(1);
  ASSERT_TRUE(t.Settle([&] { return ann().match.Hand[1][1].SlotEmpty; }));
  t.Drain();
  EXPECT_FALSE(t.host->match.AwaitingTarget);
  EXPECT_FALSE(bob().match.AwaitingTarget);
  EXPECT_TRUE(AllEqual(t));
}

TEST_F(RunningMatch, TargetPickReachesEveryMachine) {
  ann().Play(0);
  ASSERT_TRUE(t.Settle([&] { return ann().match.AwaitingTarget; }));
  ann().Target(2);
  ASSERT_TRUE(t.Settle([&] { return !bob().match.AwaitingTarget; }));
  t.Drain();
  EXPECT_LT(t.host->match.Wall[2].Height + t.host->match.Castle[2].Height, StartWall + StartCastle);
  EXPECT_TRUE(AllEqual(t));
}

TEST_F(RunningMatch, OwnDiscardThenEndOfTurnAtOnceIgnoreTheirEchoes) {
  ann().Discard(1);
  ann().EndTurn();
  EXPECT_EQ(ann().match.CurrentSeat, 2);
  t.Drain();
  EXPECT_EQ(bob().match.CurrentSeat, 2);
  // The echo of Ann's discard did not discard from Bob's hand.
  for (const Card& card : ann().match.Hand[2]) EXPECT_FALSE(card.SlotEmpty);
  EXPECT_TRUE(AllEqual(t));
}

TEST_F(RunningMatch, ClientsOwnDrawWaitsForTheHostsCard) {
  ann().EndTurn();
  t.Drain();
  bob().Discard(0);
  bob().Discard(1);
  bob().EndTurn();
  t.Drain();
  t.host->EndTurn();
  t.Drain();
  ASSERT_EQ(ann().match.CurrentSeat, 1);
  // Ann's end of turn starts Bob's, who holds five cards: her copy draws a stand-in that waits
  // for the host's card and is replaced by it.
  ann().EndTurn();
  EXPECT_FALSE(ann().match.Hand[2][0].SlotEmpty);
  EXPECT_TRUE(ann().match.Hand[2][0].AwaitingDeal);
  t.Drain();
  EXPECT_FALSE(ann().match.Hand[2][0].AwaitingDeal);
  EXPECT_FALSE(bob().match.Hand[2][0].AwaitingDeal);
  EXPECT_EQ(bob().match.Hand[2][0].CardId, t.host->match.Hand[2][0].CardId);
  EXPECT_TRUE(AllEqual(t));
}

TEST_F(RunningMatch, LostConnectionOfTheCurrentSeatCountsAsItsDeparture) {
  ann().session.Client().SetConnected(false);  // vanishes without "KIL"
  ASSERT_TRUE(t.Settle([&] { return bob().session.HeldSeconds(1) > 0; }));
  // Held for its player first; the match waits on Ann's turn until the hold runs out.
  EXPECT_EQ(t.host->session.HeldSeconds(1), static_cast<int>(kHoldMs / 1000));
  EXPECT_FALSE(bob().match.Player[1].Eliminated);
  EXPECT_EQ(t.host->match.CurrentSeat, 1);
  t.host->shell.now += kHoldMs;
  t.host->session.Tick();
  ASSERT_TRUE(t.Settle([&] { return bob().match.Player[1].Eliminated; }));
  t.Drain();
  EXPECT_EQ(t.host->session.HeldSeconds(1), 0);
  EXPECT_EQ(bob().session.HeldSeconds(1), 0);
  EXPECT_TRUE(t.host->match.Player[1].Eliminated);
  EXPECT_EQ(t.host->match.CurrentSeat, 2);
  EXPECT_EQ(bob().match.CurrentSeat, 2);
  EXPECT_EQ(Snapshot(bob().match), Snapshot(t.host->match));
  // The match goes on with the others.
  bob().EndTurn();
  ASSERT_TRUE(t.Settle([&] { return t.host->match.CurrentSeat == 0; }));
}

TEST_F(RunningMatch, LeavingClientIsEliminatedEverywhereAndConfirmed) {
  ann().session.SendLeave();
  ASSERT_TRUE(t.Settle([&] { return !ann().session.ClientConnected(); }));
  t.Drain();
  EXPECT_EQ(ann().shell.mainMenu, 1);
  EXPECT_TRUE(bob().match.Player[1].Eliminated);
  EXPECT_TRUE(t.host->match.Player[1].Eliminated);
  EXPECT_EQ(bob().match.CurrentSeat, 2);
  EXPECT_EQ(Snapshot(bob().match), Snapshot(t.host->match));
  EXPECT_TRUE(bob().session.ClientConnected());
}

TEST_F(RunningMatch, HostLeavingSendsEveryClientToTheMainMenu) {
  t.host->session.LeaveAsHost();
  ASSERT_TRUE(t.Settle(
      [&] { return !ann().session.ClientConnected() && !bob().session.ClientConnected(); }));
  EXPECT_EQ(ann().shell.mainMenu, 1);
  EXPECT_EQ(bob().shell.mainMenu, 1);
  EXPECT_FALSE(t.host->session.Networked());  // a later local match is not a network one
}

TEST_F(RunningMatch, NothingOvertakesAPickOnItsWayAndTheHostKeepsAPickARefusedPlayMeetsIt) {
  ASSERT_EQ(ann().Play(0).Outcome, Submitted::Sent);  // Ranger waits for a target
  EXPECT_EQ(ann().Play(1).Outcome, Submitted::AwaitingEcho);
  ASSERT_TRUE(t.Settle([&] { return ann().match.AwaitingTarget && bob().match.AwaitingTarget; }));
  ASSERT_EQ(ann().Target(2).Outcome, Submitted::Sent);
  // Taking the card back while the pick is on its way would leave Ann without the play.
  const SubmitResult back = ann().Act(ActionKind::TakeBack, 0);
  EXPECT_EQ(back.Outcome, Submitted::AwaitingEcho);
  EXPECT_FALSE(back.Accepted());
  ASSERT_TRUE(t.Settle([&] { return !ann().session.OwnPlayPending(); }));
  t.Drain();
  EXPECT_TRUE(AllEqual(t));

  // The host takes a waiting card back only for a play the rules accept once it is back.
  EXPECT_EQ(t.host->EndTurn().Why, Refusal::NotYourTurn);  // it is Ann's turn
  ann().EndTurn();
  ASSERT_TRUE(t.Settle([&] { return bob().match.CurrentSeat == 2; }));
  bob().EndTurn();
  ASSERT_TRUE(t.Settle([&] { return t.host->match.CurrentSeat == 0; }));
  t.Drain();
  DealEverywhere(t, 1, 0, kRanger);
  t.host->EndTurn();
  ASSERT_TRUE(t.Settle([&] { return ann().match.CurrentSeat == 1; }));
  ASSERT_EQ(ann().Play(0).Outcome, Submitted::Sent);
  ASSERT_TRUE(t.Settle([&] { return t.host->match.AwaitingTarget && bob().match.AwaitingTarget; }));
  ann().session.Client().Send("PLC:5,");  // the dragon she cannot pay for
  t.Drain();
  EXPECT_TRUE(t.host->match.AwaitingTarget);
  EXPECT_TRUE(AllEqual(t));
  EXPECT_EQ(ann().Target(2).Outcome, Submitted::Sent);
  ASSERT_TRUE(t.Settle([&] { return !bob().match.AwaitingTarget; }));
  t.Drain();
  EXPECT_TRUE(AllEqual(t));
}

TEST_F(RunningMatch, APlayTheRulesRefuseIsNotSent) {
  const SubmitResult dragon = ann().Play(5);
  EXPECT_EQ(dragon.Outcome, Submitted::Refused);
  EXPECT_EQ(dragon.Why, Refusal::Locked);
  EXPECT_EQ(bob().Play(1).Why, Refusal::NotYourTurn);
  EXPECT_FALSE(ann().session.OwnPlayPending());
}

TEST_F(RunningMatch, HostPassesOnAtMostFiveChatLinesASecondOfASeat) {
  for (int i = 0; i < 8; ++i) bob().session.Client().Send("MSG:2line" + std::to_string(i) + ",");
  t.Drain();
  auto count = [](const Machine& m) {
    return std::count_if(m.shell.lines.begin(), m.shell.lines.end(),
                         [](const std::string& l) { return l.rfind("Bob: line", 0) == 0; });
  };
  EXPECT_EQ(count(*t.host), 5);
  EXPECT_EQ(count(ann()), 5);
  EXPECT_EQ(std::count(bob().shell.lines.begin(), bob().shell.lines.end(), kChatTooFastLine), 1);
  EXPECT_EQ(std::count(ann().shell.lines.begin(), ann().shell.lines.end(), kChatTooFastLine), 0);
  t.host->shell.now += 1000;  // a second later Bob may talk again
  bob().session.Client().Send("MSG:2again,");
  ASSERT_TRUE(t.Settle([&] { return ann().shell.lines.back() == "Bob: again"; }));
  // A text is cut at 200 characters, whatever arrives.
  bob().session.Client().Send("MSG:2" + std::string(5000, 'z') + ",");
  ASSERT_TRUE(t.Settle([&] { return ann().shell.lines.back().size() == 5 + 200; }));
}

TEST_F(RunningMatch, OverlongItemClosesOnlyItsConnection) {
  bob().session.Client().Send(std::string(70000, 'x'));
  ASSERT_TRUE(t.Settle([&] { return t.host->session.HeldSeconds(2) > 0; }));
  t.host->shell.now += kHoldMs;
  t.host->session.Tick();
  ASSERT_TRUE(t.Settle([&] { return ann().match.Player[2].Eliminated; }));
  EXPECT_NE(std::find(t.host->shell.lines.begin(), t.host->shell.lines.end(), kOverlongLine),
            t.host->shell.lines.end());
  EXPECT_TRUE(ann().session.ClientConnected());
}

TEST_F(RunningMatch, ClientsOfAVanishedHostGoToTheTitleSayingSo) {
  const std::size_t before[] = {ann().shell.lines.size(), bob().shell.lines.size()};
  t.host.reset();  // the host's sockets close without a word
  ASSERT_TRUE(t.Settle([&] { return !ann().session.ClientConnected(); }));
  t.Drain();
  for (Machine* m : {&ann(), &bob()}) {
    EXPECT_EQ(m->shell.mainMenu, 1);
    // Said once, in one line.
    const std::vector<std::string> since(m->shell.lines.begin() + before[m == &bob()],
                                         m->shell.lines.end());
    EXPECT_EQ(since, std::vector<std::string>{kLostHostLine});
    EXPECT_TRUE(m->shell.errors.empty());
    EXPECT_EQ(m->session.Joining(), ClientPhase::Idle);
  }
}

TEST_F(RunningMatch, ChatTravelsEscapedAndTheRevealCodeOnlyOpensClients) {
  bob().session.SendChat("a, b");
  ASSERT_TRUE(t.Settle(
      [&] { return !ann().shell.lines.empty() && ann().shell.lines.back() == "Bob: a, b"; }));
  t.Drain();
  EXPECT_EQ(t.host->shell.lines.back(), "Bob: a, b");
  EXPECT_EQ(std::count(bob().shell.lines.begin(), bob().shell.lines.end(), "Bob: a, b"), 1);

  t.host->session.SendChat(kRevealCode);
  ASSERT_TRUE(t.Settle([&] { return ann().session.RevealHands() && bob().session.RevealHands(); }));
  EXPECT_FALSE(t.host->session.RevealHands());
  EXPECT_EQ(ann().shell.lines.back(), "Hal: QXZ");
}

}  // namespace
}  // namespace vlm::net::test
