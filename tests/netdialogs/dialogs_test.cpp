#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "netdialogs/host_dialog.h"
#include "netdialogs/join_address_dialog.h"
#include "netdialogs/sessions_dialog.h"
#include "profiles/character_creation_dialog.h"
#include "profiles/hot_seat_dialog.h"
#include "profiles/options_dialog.h"
#include "profiles/player_list_dialog.h"
#include "profiles/setup_results.h"
#include "rules/match.h"
#include "testkit/fake_host.h"
#include "testkit/fake_network.h"
#include "tests/widgets/test_dialog.h"

namespace vlm {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::FakeHost;
using testing::FakeNetwork;
using ::testing::IsEmpty;

void Open(Dialog& dialog) {
  dialog.Reopen();
  dialog.OnShow();
}

std::vector<std::string> Names(const Dialog& dialog) {
  std::vector<std::string> names;
  for (const Widget* w : dialog.Widgets()) names.push_back(w->Name());
  return names;
}

// --- Host dialog ----------------------------------------------------------------------------

class HostDialogTest : public ::testing::Test {
 protected:
  HostDialogTest() {
    host.GetMatch().EditSetup([](MatchSetup& setup) { setup.Seats[0].Name = "Ann"; });
  }
  FakeHost host;
  FakeNetwork network;
  HostDialog dialog{host, network};
};

TEST_F(HostDialogTest, OffersThePlayersGameForTwoAndTakesTwentyPasswordCharacters) {
  Open(dialog);
  EXPECT_EQ(dialog.SessionEdit.Text(), "Ann's game");
  EXPECT_EQ(dialog.PlayersBox.Text(), "2");
  dialog.SetFocus(&dialog.PasswordEdit);
  dialog.HandleEvent(testing::Text("abcdefghijklmnopqrstuvwxy"));
  EXPECT_EQ(dialog.PasswordEdit.Text(), "abcdefghijklmnopqrst");
  EXPECT_EQ(dialog.PasswordEdit.ReportedText(), std::string(20, '*'));  // never shown plainly
}

TEST_F(HostDialogTest, WithoutANameTheSessionFieldIsLeftEmptyForThePlayer) {
  host.GetMatch().EditSetup([](MatchSetup& setup) { setup.Seats[0].Name = ""; });
  Open(dialog);
  EXPECT_EQ(dialog.SessionEdit.Text(), "");  // not "'s game"
  dialog.NextClicked();
  EXPECT_THAT(network.calls, IsEmpty());
}

TEST_F(HostDialogTest, NextContactsTheLobbyWhileTheDialogSaysSo) {
  Open(dialog);
  dialog.SessionEdit.SetText("");
  dialog.NextClicked();
  EXPECT_THAT(network.calls, IsEmpty());

  dialog.SessionEdit.SetText("Evening");
  dialog.NextClicked();
  dialog.NextClicked();  // a second click while the first is under way asks nothing more
  EXPECT_THAT(network.calls, ElementsAre("contact"));
  EXPECT_EQ(dialog.StatusLine.Text(), HostDialog::kContacting);
  EXPECT_TRUE(dialog.StatusLine.Visible());
  EXPECT_GT(dialog.Place().h, HostDialog::kPictureHeight);
  EXPECT_FALSE(dialog.Closed());
}

TEST_F(HostDialogTest, AnUnreachableLobbySaysWhyAndOffersToHostWithoutIt) {
  Open(dialog);
  network.lobby = FakeNetwork::Unreachable("The lobby at 127.0.0.1:3307 does not answer");
  dialog.NextClicked();
  network.Answer();
  EXPECT_THAT(host.chat, ElementsAre(std::string(kLobbyUnreachableLine),
                                     "The lobby at 127.0.0.1:3307 does not answer"));
  EXPECT_FALSE(dialog.Closed());
  EXPECT_THAT(host.calls, IsEmpty());  // the network screen keeps its buttons
  ASSERT_TRUE(dialog.WithoutLobbyButton.Visible());
  EXPECT_EQ(dialog.StatusLine.Text() + dialog.StatusMore.Text(), "The lobby does not answer");

  network.calls.clear();
  dialog.WithoutLobbyButton.Click();
  EXPECT_THAT(network.calls, ElementsAre("offer:Ann's game:", "direct"));
  EXPECT_TRUE(dialog.Closed());
  EXPECT_EQ(dialog.Result(), kResultOk);
  EXPECT_EQ(host.GetMatch().SeatCount, 2);

  Open(dialog);  // opened again: the band is gone
  EXPECT_FALSE(dialog.WithoutLobbyButton.Visible());
  EXPECT_EQ(dialog.Place().h, HostDialog::kPictureHeight);
}

TEST_F(HostDialogTest, ConfirmSeatsTheHostAndGoesOnBySeatCount) {
  struct Case {
    int item;
    int seats;
    std::vector<std::string> network;
    std::vector<std::string> host;
  };
  const Case cases[] = {
      {0, 2, {"contact", "offer:Ann's game:pw", "register"}, {"cue:0"}},
      {1, 3, {"contact", "offer:Ann's game:pw"}, {"network:off", "battle3:on", "cue:0"}},
      {2, 4, {"contact", "offer:Ann's game:pw"}, {"network:off", "battle4:on", "cue:0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seats);
    Match& m = host.GetMatch();
    m.EditSetup([](MatchSetup& setup) {
      setup.Battle = BattleKind::Cycle;
      for (int s = 1; s < SeatSlots; ++s) setup.Seats[s].Name = "old";
    });
    network.calls.clear();
    host.calls.clear();
    Open(dialog);
    dialog.PlayersBox.SetItemIndex(c.item);
    dialog.PasswordEdit.SetText("pw");
    dialog.NextClicked();
    network.Answer();  // the lobby answers
    network.Answer();  // and registers (two seats)
    EXPECT_THAT(network.calls, ElementsAreArray(c.network));
    EXPECT_THAT(host.calls, ElementsAreArray(c.host));
    EXPECT_EQ(m.SeatCount, c.seats);
    EXPECT_EQ(m.BattleType, BattleKind::War);
    for (int s = 1; s < SeatSlots; ++s) EXPECT_EQ(m.Player[s].PlayerName, "");
    EXPECT_EQ(m.Player[0].PlayerName, "Ann");
    EXPECT_TRUE(dialog.Closed());
    EXPECT_EQ(dialog.Result(), kResultOk);
  }
}

TEST_F(HostDialogTest, AFailedRegistrationShowsTheServersTextAndKeepsTheDialog) {
  network.registration = FakeNetwork::Failed("Too many open games from this address");
  Open(dialog);
  dialog.NextClicked();
  network.Answer();
  network.Answer();
  EXPECT_THAT(host.messages, ElementsAre("Too many open games from this address"));
  EXPECT_FALSE(dialog.Closed());
  EXPECT_FALSE(dialog.Contacting());
  EXPECT_FALSE(dialog.WithoutLobbyButton.Visible());
}

TEST_F(HostDialogTest, BackWorksWhileTheLobbyIsContactedAndItsAnswerChangesNothing) {
  Open(dialog);
  dialog.BackClicked();
  EXPECT_TRUE(dialog.Closed());
  EXPECT_EQ(dialog.Result(), kResultCancel);
  EXPECT_THAT(host.calls, ElementsAre("cue:0"));
  EXPECT_THAT(network.calls, IsEmpty());

  Open(dialog);
  host.calls.clear();
  dialog.NextClicked();
  dialog.BackClicked();
  EXPECT_THAT(network.calls, ElementsAre("contact", "forget:host"));
  EXPECT_TRUE(dialog.Closed());
  network.Answer();  // forgotten: nothing comes
  EXPECT_THAT(host.calls, ElementsAre("cue:0"));
  EXPECT_EQ(dialog.Result(), kResultCancel);
}

// --- Session browser ------------------------------------------------------------------------

class SessionsDialogTest : public ::testing::Test {
 protected:
  SessionsDialogTest() {
    network.sessions = {
        {"1", "2", "1", "Ann's \"best\"; game\\", "Duel", "10.0.0.1", "", ""},
        {"2", "4", "1", "Locked", "WAR!", "10.0.0.2", "Yes", ""},
        {"3", "2", "2", "Full", "Duel", "10.0.0.3", "", ""},
    };
  }
  // Opens the browser as the join button does, lets the lobby answer and runs `act` while the
  // browser is open.
  int OpenAnd(std::function<void()> act) {
    host.scripts["TdSessions"].push_back([this, act] {
      network.Answer();
      act();
    });
    return dialog.Open();
  }
  void ClickRow(int row) {
    testing::Click(dialog, 210 + 10 + 20,
                   110 + 40 + 1 + ListView::kHeaderHeight + row * ListView::kRowHeight + 7);
  }
  FakeHost host;
  FakeNetwork network;
  SessionsDialog dialog{host, network};
};

TEST_F(SessionsDialogTest, AnUnreachableLobbyClosesTheBrowserAndSaysWhy) {
  network.listing = FakeNetwork::Unreachable("The lobby at 127.0.0.1:3307 does not answer");
  host.scripts["TdSessions"].push_back([&] {
    EXPECT_EQ(dialog.InfoLabel.Text(), SessionsDialog::kContacting);
    network.Answer();
    EXPECT_TRUE(dialog.Closed());
  });
  EXPECT_EQ(dialog.Open(), kResultCancel);
  EXPECT_THAT(host.chat, ElementsAre(std::string(kLobbyUnreachableLine),
                                     "The lobby at 127.0.0.1:3307 does not answer"));
  EXPECT_THAT(network.calls, ElementsAre("list", "forget:browser", "closed:browser"));
}

TEST_F(SessionsDialogTest, ListsTheRowsDimmingFullOnes) {
  OpenAnd([&] {
    ASSERT_EQ(dialog.SessionList.Count(), 3);
    EXPECT_THAT(dialog.SessionList.Row(0),
                ElementsAre("1/2", "Ann's \"best\"; game\\", "Duel", "No"));
    EXPECT_THAT(dialog.SessionList.Row(1), ElementsAre("1/4", "Locked", "WAR!", "Yes"));
    EXPECT_THAT(dialog.SessionList.Row(2), ElementsAre("2/2", "Full", "Duel", "No"));
    EXPECT_FALSE(dialog.SessionList.RowDimmed(0));
    EXPECT_FALSE(dialog.SessionList.RowDimmed(1));
    EXPECT_TRUE(dialog.SessionList.RowDimmed(2));
    EXPECT_EQ(dialog.SessionList.Selected(), 0);
    EXPECT_FALSE(dialog.PasswordEdit.Visible());
    // The first name is too wide for its column: it is shown whole while selected.
    EXPECT_EQ(dialog.InfoLabel.Text(), "Ann's \"best\"; game\\");
  });
  EXPECT_THAT(host.calls, ElementsAre("cue:0", "modal:TdSessions"));
  std::vector<std::string> headers;
  for (const auto& c : dialog.SessionList.Columns()) headers.push_back(c.caption);
  EXPECT_THAT(headers, ElementsAre("Players", "Session name", "Game type", "Passwod required"));

  network.sessions.clear();
  OpenAnd([&] {
    EXPECT_EQ(dialog.SessionList.Count(), 0);
    EXPECT_EQ(dialog.SessionList.EmptyText(), SessionsDialog::kNoGames);
  });
}

TEST_F(SessionsDialogTest, ThePasswordFieldAndTheWholeNameFollowTheSelectedRow) {
  const std::string longName = "The long winter siege of the northern keep, round two";
  network.sessions.push_back({"4", "3", "1", longName, "Cycle", "10.0.0.4", "", ""});
  OpenAnd([&] {
    ClickRow(1);
    EXPECT_EQ(dialog.SessionList.Selected(), 1);
    EXPECT_TRUE(dialog.PasswordEdit.Visible());
    EXPECT_TRUE(dialog.PasswordCaption.Visible());
    ClickRow(2);
    EXPECT_FALSE(dialog.PasswordEdit.Visible());
    EXPECT_EQ(dialog.InfoLabel.Text(), "");  // a name that fits its column
    ClickRow(3);
    EXPECT_EQ(dialog.InfoLabel.Text(), longName);
    dialog.HandleEvent(testing::Key(SDLK_UP));  // the keys move the selection as well
    dialog.HandleEvent(testing::Key(SDLK_UP));
    EXPECT_EQ(dialog.SessionList.Selected(), 1);
    EXPECT_TRUE(dialog.PasswordEdit.Visible());
    EXPECT_EQ(dialog.InfoLabel.Text(), "");
    ClickRow(1);
    ClickRow(6);  // below the last row: none selected
    EXPECT_EQ(dialog.SessionList.Selected(), -1);
    EXPECT_FALSE(dialog.PasswordEdit.Visible());
    EXPECT_FALSE(dialog.PasswordCaption.Visible());
  });
}

TEST_F(SessionsDialogTest, JoinChecksTheSeatsAndThatAPasswordWasTypedAndTheHostChecksIt) {
  struct Case {
    int row;
    const char* typed;
    const char* refusal;  // the host's answer
    const char* info;
    std::vector<std::string> joined;
    bool closed;
  };
  const Case cases[] = {
      {1, "", "", SessionsDialog::kNeedsPassword, {}, false},
      {1, "y", "Wrong password", SessionsDialog::kWrongPassword, {"join:10.0.0.2:y"}, false},
      {1, "x", "", SessionsDialog::kJoining, {"join:10.0.0.2:x"}, true},
      {2, "", "", SessionsDialog::kSessionFull, {}, false},
      {0, "anything", "", SessionsDialog::kJoining, {"join:10.0.0.1:"}, true},
      {-1, "", "", "", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    network.calls.clear();
    network.refusal = c.refusal;
    const int result = OpenAnd([&] {
      ClickRow(c.row >= 0 ? c.row : 5);
      dialog.PasswordEdit.SetText(c.typed);
      host.calls.clear();
      dialog.JoinButton.Click();
      network.Answer();
      EXPECT_EQ(dialog.InfoLabel.Text(), c.info);
      EXPECT_THAT(host.calls, ElementsAre("cue:0"));  // once, whatever happens
      EXPECT_EQ(dialog.Closed(), c.closed);
      if (!c.closed) {
        EXPECT_EQ(dialog.SessionList.Selected(), c.row);
      }
    });
    EXPECT_EQ(result, c.closed ? kResultOk : kResultCancel);
    std::vector<std::string> joins;
    for (const auto& call : network.calls)
      if (call.rfind("join:", 0) == 0) joins.push_back(call);
    EXPECT_EQ(joins, c.joined);
  }
}

TEST_F(SessionsDialogTest, TheListRefreshesItselfKeepingTheSelectedSession) {
  OpenAnd([&] {
    ClickRow(1);
    const uint64_t start = 1000;
    dialog.Tick(start);  // the timer counts from here
    network.calls.clear();
    dialog.Tick(start + SessionsDialog::kRefreshMs - 10);
    EXPECT_THAT(network.calls, IsEmpty());
    // Meanwhile a session ahead of it went and another came.
    network.sessions.erase(network.sessions.begin());
    network.sessions.push_back({"9", "2", "1", "New", "Duel", "10.0.0.9", "", ""});
    dialog.Tick(start + SessionsDialog::kRefreshMs);
    EXPECT_THAT(network.calls, ElementsAre("list"));
    network.Answer();
    ASSERT_EQ(dialog.SessionList.Count(), 3);
    EXPECT_EQ(dialog.SessionList.Row(dialog.SessionList.Selected())[1], "Locked");
    EXPECT_TRUE(dialog.PasswordEdit.Visible());
  });
}

TEST_F(SessionsDialogTest, BackWhileTheListIsOnItsWayLeavesItsAnswerUnused) {
  host.scripts["TdSessions"].push_back([&] { dialog.BackButton.Click(); });
  EXPECT_EQ(dialog.Open(), kResultCancel);
  network.Answer();
  EXPECT_EQ(dialog.SessionList.Count(), 0);
  EXPECT_THAT(network.calls, ElementsAre("list", "forget:browser", "closed:browser"));
}

TEST_F(SessionsDialogTest, AFailingListShowsTheServersTextAndRefreshTriesAgain) {
  network.listing = FakeNetwork::Failed("Table 'velmora.vlm_sessions' doesn't exist");
  OpenAnd([&] {
    EXPECT_EQ(dialog.SessionList.Count(), 0);
    EXPECT_THAT(host.messages, ElementsAre("Table 'velmora.vlm_sessions' doesn't exist"));
    network.listing = {};
    dialog.RefreshButton.Click();
    EXPECT_EQ(dialog.InfoLabel.Text(), SessionsDialog::kContacting);
    network.Answer();
    EXPECT_EQ(dialog.SessionList.Count(), 3);
    EXPECT_EQ(dialog.SessionList.Selected(), 0);
    EXPECT_FALSE(dialog.Closed());
  });
}

// --- Join by address -----------------------------------------------------------------------

TEST(JoinAddressDialogTest, TheCaptionNamesThePortOfThisGame) {
  FakeHost host;
  FakeNetwork network;
  network.port = 23101;  // started with --port 23101
  JoinAddressDialog dialog(host, network);
  Open(dialog);
  EXPECT_EQ(dialog.AddressCaption.Text(), "Host (name or address, :port if not 23101)");
}

TEST(JoinAddressDialogTest, JoinsTheTypedAddressOrTellsWhyNot) {
  FakeHost host;
  FakeNetwork network;
  JoinAddressDialog dialog(host, network);
  Open(dialog);
  dialog.JoinButton.Click();
  EXPECT_EQ(dialog.InfoLabel.Text(), "Type the host's name or address");
  EXPECT_THAT(network.calls, IsEmpty());

  dialog.AddressEdit.SetText("castle.lan:1300");
  network.refusal = "No machine is known by the name castle.lan";
  dialog.JoinButton.Click();
  EXPECT_EQ(dialog.InfoLabel.Text(), JoinAddressDialog::kLooking);
  network.Answer();
  EXPECT_EQ(dialog.InfoLabel.Text(), network.refusal);
  EXPECT_FALSE(dialog.Closed());

  network.refusal.clear();
  dialog.PasswordEdit.SetText("moat");
  dialog.JoinButton.Click();
  network.Answer();
  EXPECT_TRUE(dialog.Closed());
  EXPECT_EQ(dialog.Result(), kResultOk);
  EXPECT_THAT(network.calls,
              ElementsAre("address:castle.lan:1300:", "address:castle.lan:1300:moat"));
}

// --- Reported names -------------------------------------------------------------------------

TEST(DialogNames, EveryControlOfEverySetUpDialogHasItsOwnName) {
  FakeHost host;
  FakeNetwork network;
  HostDialog hostDialog(host, network);
  SessionsDialog sessions(host, network);
  CharacterCreationDialog creation(host);
  PlayerListDialog players(host);
  HotSeatDialog hotSeat(host);
  OptionsDialog options(host);
  JoinAddressDialog joinAddress(host, network);
  EXPECT_THAT(Names(hostDialog),
              ElementsAre("Image1", "ESess", "EPass", "cbPlayers", "ImgBack", "ImgNext", "LStatus",
                          "LStatus2", "Host without the lobby"));
  EXPECT_THAT(Names(sessions), ElementsAre("Image1", "lvSessions", "LInfo", "IPass", "EPass",
                                           "<< Back", "Refresh", "Join"));
  for (const Dialog* d : std::initializer_list<const Dialog*>{
           &hostDialog, &sessions, &joinAddress, &creation, &players, &hotSeat, &options}) {
    SCOPED_TRACE(d->ClassName());
    const auto names = Names(*d);
    const std::set<std::string> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size());
    EXPECT_EQ(unique.count(""), 0u);
  }
}

}  // namespace
}  // namespace vlm
