// A match changes only through its door (Match::Apply), its set-up and its deal input. Each
// path into a match is walked here with the match guarded (Match::GuardState), which finds any
// change made between two of those calls: the board's clicks, the computer's timers, the
// driver's commands, the team page, the simulator, a host and its clients.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "gamehooks/game_hooks.h"
#include "rules/catalogue.h"
#include "rules/match.h"
#include "rules/match_test_access.h"
#include "shell/pages/pages.h"
#include "shell/sprites/game_sprites.h"
#include "sim/simulator.h"
#include "testkit/headless_game.h"
#include "testkit/net_table.h"

namespace vlm {
namespace {

std::string Found(const Match& m) {
  std::string text;
  for (const std::string& line : m.OutsideChangesFound()) text += line + "\n";
  return text;
}

// The guard itself: a write that no door made is found, one through the test access is not.
TEST(DoorGuard, FindsAChangeMadeOutsideTheDoorAndOnlyThat) {
  MatchEvents events;
  SeededRandom random(3);
  Match m(events, random);
  m.SetScoreFilePath("");
  m.Start(HumanSeatsSetup(PlayMode::HotSeat, {{"Ann", 0}, {"Bob", 1}}));
  m.GuardState();
  ASSERT_TRUE(m.Apply({ActionKind::EndTurn, 0, 0}).Applied);
  EXPECT_EQ(m.OutsideChanges(), 0) << Found(m);

  const_cast<MatchState&>(m.State()).Wall[0].Height = 33;  // behind the door's back
  m.Apply({ActionKind::EndTurn, 1, 1});                    // found at the next door call
  ASSERT_EQ(m.OutsideChanges(), 1);
  EXPECT_NE(m.OutsideChangesFound()[0].find("Wall"), std::string::npos) << Found(m);
  EXPECT_NE(m.OutsideChangesFound()[0].find("Apply"), std::string::npos) << Found(m);

  const_cast<MatchState&>(m.State()).CurrentSeat = 1;  // found by a check between calls too
  EXPECT_EQ(m.OutsideChanges(), 2);

  MatchTestAccess(m).State().Gold[1].Stock = 90;  // a test's position: allowed
  m.Apply({ActionKind::EndTurn, 1, 1});
  EXPECT_EQ(m.OutsideChanges(), 2);
}

// A handler of the rules' events that writes the match itself is found; one that goes through
// a door is not.
TEST(DoorGuard, FindsAHandlerThatWritesTheMatchBehindTheDoor) {
  struct Writer : MatchEvents {
    Match* m = nullptr;
    bool behindTheDoor = true;
    void TurnStarted(int) override {
      if (behindTheDoor) {
        ++const_cast<MatchState&>(m->State()).MatchClock;
      } else {
        m->CountSecond();
      }
    }
  } events;
  SeededRandom random(3);
  Match m(events, random);
  events.m = &m;
  m.SetScoreFilePath("");
  m.Start(HumanSeatsSetup(PlayMode::HotSeat, {{"Ann", 0}, {"Bob", 1}}));
  m.GuardState();
  events.behindTheDoor = false;
  m.Apply({ActionKind::EndTurn, 0, 0});
  EXPECT_EQ(m.OutsideChanges(), 0) << Found(m);
  events.behindTheDoor = true;
  m.Apply({ActionKind::EndTurn, 1, 1});
  ASSERT_EQ(m.OutsideChanges(), 1);
  EXPECT_NE(m.OutsideChangesFound()[0].find("TurnStarted"), std::string::npos) << Found(m);
}

class DoorWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(main().StartUp());
    m().GuardState();
  }
  MainWindow& main() { return game.main(); }
  Match& m() { return main().match(); }
  GameSprites& sp() { return main().sprites(); }

  void ClickSprite(const Sprite& s, int dx = 5, int dy = 5) {
    const double offset = main().pages().board.ScrollOffset();
    game.Click(static_cast<int>(s.x + offset) + dx, static_cast<int>(s.y) + dy);
  }
  void RightClickSprite(const Sprite& s) {
    const double offset = main().pages().board.ScrollOffset();
    const int x = static_cast<int>(s.x + offset) + 5, y = static_cast<int>(s.y) + 5;
    game.MoveMouse(x, y);
    SDL_Event e{};
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = x;
    e.button.y = y;
    e.type = SDL_MOUSEBUTTONDOWN;
    main().HandleEvent(e);
    e.type = SDL_MOUSEBUTTONUP;
    main().HandleEvent(e);
  }
  // Time passes through the real loop: frames, the build and score timers, the computer's.
  void Wait(int ms) { game.loop().RunUntil(game.loop().NowMs() + static_cast<uint64_t>(ms)); }

  // One turn of the current (human) seat by clicks: the first card it can play, perhaps a
  // discard by the right button, then the end-turn button.
  void ClickTurn(bool discard) {
    const int c = m().CurrentSeat;
    for (int k = 0; k < HandSize; ++k) {
      const Card& card = m().Hand[c][k];
      if (card.SlotEmpty || card.Locked || !sp().Hand[c][k]->Visible()) continue;
      ClickSprite(*sp().Hand[c][k]);
      if (m().AwaitingTarget) ClickSprite(*sp().Hand[c][k]);  // taken back
      break;
    }
    if (discard && !m().MatchOver) {
      for (int k = 0; k < HandSize; ++k) {
        const Card& card = m().Hand[c][k];
        if (card.SlotEmpty || !card.Discardable || !sp().Hand[c][k]->Visible()) continue;
        RightClickSprite(*sp().Hand[c][k]);
        break;
      }
    }
    if (!m().MatchOver) ClickSprite(*sp().EndTurnButton);
  }

  testing::HeadlessGame game;
};

TEST_F(DoorWalk, ADuelAgainstTheComputerByClicksTimersAndTheDriver) {
  ScriptStartSingle(main(), "Ann", 0);
  main().pages().board.SetHelpPage(-1);
  // The driver's position commands write through the test access.
  ASSERT_FALSE(ScriptDeal(main(), 0, 0, card::Moat));
  ASSERT_FALSE(ScriptSet(main(), 1, "castle", 6));
  for (int turn = 0; turn < 40 && !m().MatchOver; ++turn) {
    if (m().CurrentSeat == 0) ClickTurn(turn % 3 == 0);
    Wait(3200);  // the computer's move, its pauses and the buildings' steps
    ASSERT_EQ(m().OutsideChanges(), 0) << Found(m());
  }
  // The first click on a decided board leaves it; so does the title's reset.
  if (m().MatchOver) game.Click(400, 300);
  Wait(500);
  EXPECT_EQ(m().OutsideChanges(), 0) << Found(m());
}

TEST_F(DoorWalk, AHotSeatWarWithATargetChosenByClickAndATeamPageSwap) {
  ScriptStartHotseat(main(), 0, {{"A", 0}, {"B", 1}, {"C", 2}});
  main().pages().board.SetHelpPage(-1);
  ASSERT_FALSE(ScriptDeal(main(), 0, 0, card::Fireball));
  ClickSprite(*sp().Hand[0][0]);
  ASSERT_TRUE(m().AwaitingTarget);
  ClickSprite(*sp().Castle[1], 50, 30);  // seat 1's castle, in view at the left end
  EXPECT_FALSE(m().AwaitingTarget);
  EXPECT_TRUE(m().Hand[0][0].SlotEmpty);
  for (int turn = 0; turn < 6 && !m().MatchOver; ++turn) {
    ClickTurn(true);
    Wait(300);
  }
  ASSERT_EQ(m().OutsideChanges(), 0) << Found(m());

  // A Team battle's page: two players swap sides, then the match starts.
  MatchSetup setup = HumanSeatsSetup(PlayMode::HotSeat, {{"A", 0}, {"B", 1}, {"C", 2}, {"D", 3}});
  ChooseBattle(setup, BattleKind::Team);
  m().Seat(setup);
  main().pages().board.SetScrollOffset(0);  // the team page's sprites do not scroll
  main().ShowPage(Screen::TeamPage);
  ClickSprite(*sp().Player[0]);
  ClickSprite(*sp().Player[1]);
  EXPECT_EQ(m().Player[0].Team, 1);
  ClickSprite(*sp().TeamNext);
  Wait(300);
  EXPECT_EQ(m().OutsideChanges(), 0) << Found(m());
}

TEST(DoorWalkSimulator, EveryBattleTypeChangesItsMatchOnlyThroughTheDoor) {
  const struct {
    int seats;
    BattleKind battle;
  } runs[] = {{2, BattleKind::War}, {3, BattleKind::War},   {3, BattleKind::Cycle},
              {4, BattleKind::War}, {4, BattleKind::Cycle}, {4, BattleKind::Team}};
  for (const auto& r : runs) {
    sim::SimConfig config;
    config.seats = r.seats;
    config.battle = r.battle;
    config.matches = 5;
    config.seed = 21;
    config.guard = true;
    const sim::SimTotals totals = sim::RunMatches(config);
    EXPECT_EQ(totals.violations, 0);
    EXPECT_EQ(totals.outsideChanges, 0)
        << r.seats << " seats: " << (totals.outsideFound.empty() ? "" : totals.outsideFound[0]);
  }
}

// Every seat joined, each machine's match guarded from before its set-up arrives.
std::vector<Match*> GuardedFill(net::test::NetTable& t) {
  std::vector<Match*> all{&t.host->match};
  t.host->match.GuardState();
  const char* names[] = {"Ann", "Bob", "Cid"};
  for (int i = 1; i < t.host->match.SeatCount; ++i) {
    net::test::Machine& c = t.Join(names[i - 1], i);
    c.match.GuardState();
    all.push_back(&c.match);
    EXPECT_TRUE(t.Settle([&] { return c.session.LocalSeat() == i; }));
  }
  return all;
}

// A Team battle's host swaps two players and settles the teams; the clients follow.
TEST(DoorWalkNetwork, ATeamBattleArrangedOnTheHostChangesMatchesOnlyThroughTheDoor) {
  net::test::NetTable t(4, BattleKind::Team);
  const std::vector<Match*> all = GuardedFill(t);
  ASSERT_TRUE(t.Settle([&] { return t.host->shell.teamPage >= 1; }));
  t.Drain();
  Match& hm = t.host->match;
  hm.EditSetup([](MatchSetup& setup) { SwapTeams(setup, 1, 2); });
  t.host->session.ReseatConnections(hm.SettleTeams());
  t.host->session.BroadcastMatchSetup();
  ASSERT_TRUE(t.Settle([&] {
    for (auto& c : t.clients)
      if (!c->session.AllSeatsJoined()) return false;
    return true;
  }));
  t.Drain();
  for (Match* m : all) EXPECT_EQ(m->OutsideChanges(), 0) << Found(*m);
}

// A host and two clients play, chat and lose a player; every machine's match is guarded.
TEST(DoorWalkNetwork, HostAndClientsChangeTheirMatchesOnlyThroughTheDoor) {
  net::test::NetTable t(3, BattleKind::War);
  std::vector<Match*> all = GuardedFill(t);
  auto checkAll = [&] {
    for (Match* m : all) ASSERT_EQ(m->OutsideChanges(), 0) << Found(*m);
  };
  ASSERT_TRUE(t.Settle([&] {
    for (auto& c : t.clients)
      if (!c->session.AllSeatsJoined()) return false;
    return true;
  }));
  for (int turn = 0; turn < 9; ++turn) {
    net::test::Machine& on = t.at(t.host->match.CurrentSeat);
    for (int k = 0; k < HandSize; ++k) {
      if (on.Play(k).Accepted()) break;
    }
    t.Drain();
    if (on.match.AwaitingTarget) {
      for (int s = 0; s < on.match.SeatCount; ++s)
        if (on.match.IsEnemy(s) && on.Target(s).Accepted()) break;
      t.Drain();
    }
    on.Discard(turn % HandSize);
    on.EndTurn();
    t.Drain();
    checkAll();
  }
  t.client(0).session.SendChat("hello");
  t.client(0).session.SendLeave();  // a departure through the door on every machine
  t.Drain();
  t.client(1).session.Client().SetConnected(false);  // a lost connection: the seat is held
  t.Drain();
  checkAll();
  t.host->shell.now += net::kHoldMs;  // the hold runs out: the host's departure
  t.host->session.Tick();
  t.Drain();
  checkAll();
  EXPECT_TRUE(t.host->match.MatchOver);
}

}  // namespace
}  // namespace vlm
