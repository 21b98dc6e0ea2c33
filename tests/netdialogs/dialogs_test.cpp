#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "netdialogs/host_dialog.h"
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

TEST_F(HostDialogTest, NextNeedsANameAndALobbyThatAnswers) {
  Open(dialog);
  dialog.SessionEdit.SetText("");
  dialog.NextClicked();
  EXPECT_THAT(network.calls, IsEmpty());

  dialog.SessionEdit.SetText("Evening");
  network.reachable = false;
  dialog.NextClicked();
  EXPECT_THAT(network.calls, ElementsAre("probe"));
  EXPECT_THAT(host.chat, ElementsAre(std::string(kLobbyUnreachableLine)));
  EXPECT_THAT(host.calls, IsEmpty());  // the network screen keeps its buttons
  EXPECT_FALSE(dialog.Closed());
}

TEST_F(HostDialogTest, ConfirmSeatsTheHostAndGoesOnBySeatCount) {
  struct Case {
    int item;
    int seats;
    std::vector<std::string> network;
    std::vector<std::string> host;
  };
  const Case cases[] = {
      {0, 2, {"probe", "offer:Ann's game:pw", "register"}, {"network:off", "cue:0"}},
      {1, 3, {"probe", "offer:Ann's game:pw"}, {"network:off", "battle3:on", "cue:0"}},
      {2, 4, {"probe", "offer:Ann's game:pw"}, {"network:off", "battle4:on", "cue:0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seats);
    Match& m = host.GetMatch();
    m.EditSetup([](MatchSetup& setup) {
      setup.Battle = TBattleType::Cycle;
      for (int s = 1; s < SeatSlots; ++s) setup.Seats[s].Name = "old";
    });
    network.calls.clear();
    host.calls.clear();
    Open(dialog);
    dialog.PlayersBox.SetItemIndex(c.item);
    dialog.PasswordEdit.SetText("pw");
    dialog.NextClicked();
    EXPECT_THAT(network.calls, ElementsAreArray(c.network));
    EXPECT_THAT(host.calls, ElementsAreArray(c.host));
    EXPECT_EQ(m.SeatCount, c.seats);
    EXPECT_EQ(m.BattleType, TBattleType::War);
    for (int s = 1; s < SeatSlots; ++s) EXPECT_EQ(m.Player[s].PlayerName, "");
    EXPECT_EQ(m.Player[0].PlayerName, "Ann");
    EXPECT_TRUE(dialog.Closed());
    EXPECT_EQ(dialog.Result(), kResultOk);
  }
}

TEST_F(HostDialogTest, AFailedRegistrationGivesTheNetworkScreenItsButtonsBack) {
  network.registers = false;
  Open(dialog);
  dialog.NextClicked();
  EXPECT_THAT(host.calls, ElementsAre("network:off", "network:on", "cue:0"));
}

TEST_F(HostDialogTest, BackOnlyClicksAndCloses) {
  Open(dialog);
  dialog.BackClicked();
  EXPECT_TRUE(dialog.Closed());
  EXPECT_EQ(dialog.Result(), kResultCancel);
  EXPECT_THAT(host.calls, ElementsAre("cue:0"));
  EXPECT_THAT(network.calls, IsEmpty());
}

// --- Session browser ------------------------------------------------------------------------

class SessionsDialogTest : public ::testing::Test {
 protected:
  SessionsDialogTest() {
    network.sessions = {
        {"1", "2", "1", "Ann's \"best\"; game\\", "Duel", "10.0.0.1", ""},
        {"2", "4", "1", "Locked", "WAR!", "10.0.0.2", "x"},  // a one-character password
        {"3", "2", "2", "Full", "Duel", "10.0.0.3", ""},
    };
  }
  // Opens the browser as the join button does and runs `act` while it is open.
  int OpenAnd(std::function<void()> act) {
    host.scripts["TdSessions"].push_back(std::move(act));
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

TEST_F(SessionsDialogTest, ALobbyThatDoesNotAnswerOnlyLeavesTheMessageLine) {
  network.reachable = false;
  EXPECT_EQ(dialog.Open(), kResultNone);
  EXPECT_THAT(host.chat, ElementsAre(std::string(kLobbyUnreachableLine)));
  EXPECT_THAT(host.calls, IsEmpty());
  EXPECT_THAT(network.calls, ElementsAre("probe"));
}

TEST_F(SessionsDialogTest, ListsTheRowsAsStoredWithThePasswordColumn) {
  OpenAnd([&] {
    ASSERT_EQ(dialog.SessionList.Count(), 3);
    EXPECT_THAT(dialog.SessionList.Row(0),
                ElementsAre("1/2", "Ann's \"best\"; game\\", "Duel", "No"));
    EXPECT_THAT(dialog.SessionList.Row(1), ElementsAre("1/4", "Locked", "WAR!", "Yes"));
    EXPECT_THAT(dialog.SessionList.Row(2), ElementsAre("2/2", "Full", "Duel", "No"));
    EXPECT_EQ(dialog.SessionList.Selected(), 0);
    EXPECT_FALSE(dialog.PasswordEdit.Visible());
    EXPECT_EQ(dialog.InfoLabel.Text(), "");
  });
  EXPECT_THAT(network.calls, ElementsAre("probe", "list"));
  EXPECT_THAT(host.calls, ElementsAre("cue:0", "modal:TdSessions"));
  std::vector<std::string> headers;
  for (const auto& c : dialog.SessionList.Columns()) headers.push_back(c.caption);
  EXPECT_THAT(headers, ElementsAre("Players", "Session name", "Game type", "Passwod required"));
}

TEST_F(SessionsDialogTest, ThePasswordFieldFollowsTheSelectedRow) {
  OpenAnd([&] {
    ClickRow(1);
    EXPECT_EQ(dialog.SessionList.Selected(), 1);
    EXPECT_TRUE(dialog.PasswordEdit.Visible());
    EXPECT_TRUE(dialog.PasswordCaption.Visible());
    ClickRow(2);
    EXPECT_FALSE(dialog.PasswordEdit.Visible());
    ClickRow(1);
    ClickRow(5);  // below the last row: none selected
    EXPECT_EQ(dialog.SessionList.Selected(), -1);
    EXPECT_FALSE(dialog.PasswordEdit.Visible());
    EXPECT_FALSE(dialog.PasswordCaption.Visible());
  });
}

TEST_F(SessionsDialogTest, JoinChecksThePasswordThenTheSeats) {
  struct Case {
    int row;
    const char* typed;
    const char* info;
    std::vector<std::string> joined;
  };
  const Case cases[] = {
      {1, "y", SessionsDialog::kWrongPassword, {}},
      {1, "", SessionsDialog::kWrongPassword, {}},
      {1, "x", SessionsDialog::kJoining, {"join:10.0.0.2"}},
      {2, "", SessionsDialog::kSessionFull, {}},
      {0, "anything", SessionsDialog::kJoining, {"join:10.0.0.1"}},
      {-1, "", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    network.calls.clear();
    host.calls.clear();
    const int result = OpenAnd([&] {
      if (c.row >= 0)
        ClickRow(c.row);
      else
        ClickRow(5);
      dialog.PasswordEdit.SetText(c.typed);
      host.calls.clear();
      dialog.JoinButton.Click();
      EXPECT_EQ(dialog.InfoLabel.Text(), c.info);
      EXPECT_THAT(host.calls, ElementsAre("cue:0"));  // once, whatever happens
      EXPECT_EQ(dialog.Closed(), !c.joined.empty());
      if (c.joined.empty()) {
        EXPECT_EQ(dialog.SessionList.Selected(), c.row);
      }
    });
    EXPECT_EQ(result, c.joined.empty() ? kResultCancel : kResultOk);
    std::vector<std::string> joins;
    for (const auto& call : network.calls)
      if (call.rfind("join:", 0) == 0) joins.push_back(call);
    EXPECT_EQ(joins, c.joined);
  }
}

TEST_F(SessionsDialogTest, AFailingListShowsTheServersTextAndRefreshTriesAgain) {
  network.listError = "Table 'velmora.vlm_sessions' doesn't exist";
  OpenAnd([&] {
    EXPECT_EQ(dialog.SessionList.Count(), 0);
    EXPECT_THAT(host.messages, ElementsAre(network.listError));
    network.listError.clear();
    dialog.RefreshButton.Click();
    EXPECT_EQ(dialog.SessionList.Count(), 3);
    EXPECT_EQ(dialog.SessionList.Selected(), 0);
    EXPECT_FALSE(dialog.Closed());
  });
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
  EXPECT_THAT(Names(hostDialog),
              ElementsAre("Image1", "ESess", "EPass", "cbPlayers", "ImgBack", "ImgNext"));
  EXPECT_THAT(Names(sessions), ElementsAre("Image1", "lvSessions", "LInfo", "IPass", "EPass",
                                           "<< Back", "Refresh", "Join"));
  for (const Dialog* d : std::initializer_list<const Dialog*>{&hostDialog, &sessions, &creation,
                                                              &players, &hotSeat, &options}) {
    SCOPED_TRACE(d->ClassName());
    const auto names = Names(*d);
    const std::set<std::string> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size());
    EXPECT_EQ(unique.count(""), 0u);
  }
}

}  // namespace
}  // namespace vlm
