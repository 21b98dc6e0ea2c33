#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "profiles/character_creation_dialog.h"
#include "profiles/hot_seat_dialog.h"
#include "profiles/options_dialog.h"
#include "profiles/player_list_dialog.h"
#include "profiles/player_roster.h"
#include "profiles/screen_codes.h"
#include "profiles/setup_chain.h"
#include "profiles/setup_results.h"
#include "testkit/fake_host.h"

namespace vlm {
namespace {

using ::testing::ElementsAre;
using testing::FakeHost;
using ::testing::IsEmpty;

class DialogTest : public ::testing::Test {
 protected:
  void AddProfiles(std::initializer_list<std::pair<const char*, int>> profiles) {
    const PlayerRoster roster(host.ExeFolder());
    for (const auto& [name, image] : profiles) ASSERT_TRUE(roster.Add(name, image));
  }
  std::vector<std::string> RosterNames() const { return PlayerRoster(host.ExeFolder()).Names(); }
  // Opens a dialog as the modal loop does.
  static void Open(Dialog& dialog) {
    dialog.Reopen();
    dialog.OnShow();
  }
  FakeHost host;
};

// --- Character creation ---------------------------------------------------------------------

TEST_F(DialogTest, CreationArrowsWrapAtBothEnds) {
  CharacterCreationDialog dialog(host);
  Open(dialog);
  const int last = static_cast<int>(host.Media().IL_Players.Count()) - 1;
  dialog.PortraitArrows.Step(-1);
  EXPECT_EQ(dialog.PortraitIndex(), last);
  dialog.PortraitArrows.Step(1);
  EXPECT_EQ(dialog.PortraitIndex(), 0);
  for (int i = 0; i < 3 * (last + 1) + 2; ++i) dialog.PortraitArrows.Step(1);
  EXPECT_EQ(dialog.PortraitIndex(), 2);
  Open(dialog);  // every opening starts at portrait 0
  EXPECT_EQ(dialog.PortraitIndex(), 0);
  EXPECT_EQ(dialog.FocusedWidget(), &dialog.NameEdit);
}

TEST_F(DialogTest, CreateAddsTheTypedNameAndTheNameFieldKeepsItsText) {
  CharacterCreationDialog dialog(host);
  Open(dialog);
  dialog.PortraitArrows.Step(1);
  dialog.CreateButton.Click();
  EXPECT_TRUE(dialog.Closed());
  EXPECT_EQ(dialog.Result(), kResultOk);
  EXPECT_THAT(RosterNames(), ElementsAre("Player"));
  EXPECT_EQ(PlayerRoster(host.ExeFolder()).PortraitOf("Player"), 1);

  Open(dialog);
  EXPECT_EQ(dialog.NameEdit.Text(), "Player");
  dialog.NameEdit.SetText("");
  host.calls.clear();
  dialog.CreateButton.Click();  // an empty name neither writes, closes nor clicks
  EXPECT_FALSE(dialog.Closed());
  EXPECT_THAT(host.calls, IsEmpty());
  dialog.CancelButton.Click();
  EXPECT_TRUE(dialog.Closed());
  EXPECT_THAT(RosterNames(), ElementsAre("Player"));
  EXPECT_THAT(host.calls, ElementsAre("cue:0"));
}

TEST_F(DialogTest, CreateThatCannotWriteShowsTheMessageAndStaysOpen) {
  host.folder().Write("players.ini", "[General]\nPlayerCount=0\n");
  std::filesystem::permissions(host.ExeFolder() / "players.ini",
                               std::filesystem::perms::owner_read);  // refused, even to root
  CharacterCreationDialog dialog(host);
  Open(dialog);
  dialog.CreateButton.Click();
  EXPECT_FALSE(dialog.Closed());
  EXPECT_THAT(host.messages,
              ElementsAre("Unable to write to " + (host.ExeFolder() / "players.ini").string() +
                          ": Permission denied"));
}

// --- Player list ----------------------------------------------------------------------------

TEST_F(DialogTest, PlayerListOpensOnTheFirstProfile) {
  AddProfiles({{"Cleo", 2}, {"Ann", 5}, {"Bob", 1}});
  PlayerListDialog dialog(host);
  Open(dialog);
  EXPECT_THAT(dialog.PlayerList.Rows(), ElementsAre("Cleo", "Ann", "Bob"));
  EXPECT_EQ(dialog.PlayerList.ItemIndex(), 0);
  EXPECT_EQ(dialog.PortraitShown.Shown(), &host.Media().IL_Players.Item(2));
}

TEST_F(DialogTest, DeleteKeepsTheListOrderAndSelectsTheLastRow) {
  AddProfiles({{"A", 0}, {"B", 1}, {"C", 2}});
  PlayerListDialog dialog(host);
  Open(dialog);
  dialog.PlayerList.SetItemIndex(0);
  dialog.DeleteButton.Click();
  EXPECT_FALSE(dialog.Closed());
  EXPECT_THAT(dialog.PlayerList.Rows(), ElementsAre("B", "C"));
  EXPECT_EQ(dialog.PlayerList.ItemIndex(), 1);
  EXPECT_THAT(RosterNames(), ElementsAre("C", "B"));  // reopening shows the roster's order
  Open(dialog);
  EXPECT_THAT(dialog.PlayerList.Rows(), ElementsAre("C", "B"));
}

TEST_F(DialogTest, NextOnAnEmptyListAsksOnceAndStaysOpen) {
  PlayerListDialog dialog(host);
  Open(dialog);
  dialog.DeleteButton.Click();
  dialog.NextButton.Click();
  dialog.NextButton.Click();
  EXPECT_FALSE(dialog.Closed());
  EXPECT_THAT(host.chat, ElementsAre("Please select a player"));
  EXPECT_THAT(host.calls, IsEmpty());  // no cue
}

TEST_F(DialogTest, SinglePlayerNextSeatsTheHumanAndAComputerWithAnotherPortrait) {
  AddProfiles({{"Ann", 3}});
  host.GetMatch().EditSetup([&](MatchSetup& setup) { setup.Mode = PlayMode::SinglePlayer; });
  host.randoms = {3, 3, 6};  // the human's portrait is drawn again
  PlayerListDialog dialog(host);
  Open(dialog);
  dialog.NextButton.Click();
  EXPECT_EQ(dialog.Result(), kResultOk);
  const Match& match = host.GetMatch();
  EXPECT_EQ(match.SeatCount, 2);
  EXPECT_EQ(match.BattleType, BattleKind::War);
  EXPECT_EQ(match.Player[0].PlayerName, "Ann");
  EXPECT_EQ(match.Player[0].Portrait, 3);
  EXPECT_FALSE(match.Player[0].Computer);
  EXPECT_EQ(match.Player[1].PlayerName, "Computer");
  EXPECT_EQ(match.Player[1].Portrait, 6);
  EXPECT_TRUE(match.Player[1].Computer);
  EXPECT_THAT(host.calls, ElementsAre("title:off", "large:3", "start", "cue:0"));
}

TEST_F(DialogTest, NetworkNextAndBackFollowTheGameMode) {
  AddProfiles({{"Ann", 4}});
  host.GetMatch().EditSetup([&](MatchSetup& setup) { setup.Mode = PlayMode::Network; });
  host.SetScreenState(Screen::GameType);
  PlayerListDialog dialog(host);
  Open(dialog);
  dialog.NextButton.Click();
  EXPECT_THAT(host.calls, ElementsAre("large:4", "gametype:off", "network:on", "cue:0"));
  EXPECT_EQ(host.GetMatch().Player[0].PlayerName, "Ann");

  const struct {
    PlayMode mode;
    Screen screen;
    Screen after;
  } backs[] = {{PlayMode::Network, Screen::GameType, Screen::GameType},
               {PlayMode::SinglePlayer, Screen::Title, Screen::Title}};
  for (const auto& c : backs) {
    host.GetMatch().EditSetup([&](MatchSetup& setup) { setup.Mode = c.mode; });
    host.SetScreenState(c.screen);
    host.calls.clear();
    Open(dialog);
    dialog.BackButton.Click();
    EXPECT_EQ(dialog.Result(), kResultCancel);
    EXPECT_EQ(host.ScreenState(), c.after);
    EXPECT_EQ(host.calls.back(), "cue:0");
    EXPECT_EQ(host.calls.front() == "gametype:on", c.screen == Screen::GameType);
  }
}

// --- Hot-seat selection ---------------------------------------------------------------------

class SelectPlayersTest : public DialogTest {
 protected:
  void SetUp() override {
    AddProfiles({{"Cleo", 1}, {"Ann", 2}, {"Bob", 3}, {"Dan", 4}, {"Eve", 5}});
    Open(dialog);
  }
  // Selects the named rows of the left list (as Ctrl-clicks would) and presses ">".
  void Seat(std::initializer_list<const char*> names) {
    for (int i = 0; i < dialog.FreeList.Count(); ++i) dialog.FreeList.SetSelected(i, false);
    for (const char* name : names) {
      for (int i = 0; i < dialog.FreeList.Count(); ++i) {
        if (dialog.FreeList.Row(i) == name) dialog.FreeList.SetSelected(i, true);
      }
    }
    dialog.IncludeButton.Click();
  }
  HotSeatDialog dialog{host};
};

TEST_F(SelectPlayersTest, OpensSortedWithNothingSelected) {
  EXPECT_THAT(dialog.FreeList.Rows(), ElementsAre("Ann", "Bob", "Cleo", "Dan", "Eve"));
  EXPECT_EQ(dialog.FreeList.Current(), 0);
  EXPECT_EQ(dialog.FreeList.SelectedCount(), 0);
  EXPECT_EQ(dialog.FocusedWidget(), &dialog.SeatedList);
  EXPECT_FALSE(dialog.ExcludeButton.Enabled());
  dialog.IncludeButton.Click();  // the first press only selects row 0
  EXPECT_THAT(dialog.SeatedList.Rows(), IsEmpty());
  EXPECT_TRUE(dialog.FreeList.Selected(0));
  dialog.IncludeButton.Click();
  EXPECT_THAT(dialog.SeatedList.Rows(), ElementsAre("Ann"));
}

TEST_F(SelectPlayersTest, SeatsInPressOrderAndSeveralAtOnceInReverse) {
  Seat({"Bob"});
  Seat({"Ann"});
  EXPECT_THAT(dialog.SeatedList.Rows(), ElementsAre("Bob", "Ann"));
  Seat({"Cleo", "Eve"});
  EXPECT_THAT(dialog.SeatedList.Rows(), ElementsAre("Bob", "Ann", "Eve", "Cleo"));
  EXPECT_FALSE(dialog.IncludeButton.Enabled());  // four seated
  EXPECT_TRUE(dialog.StartEnabled());
  dialog.SeatedList.SetSelected(1, true);
  dialog.ExcludeButton.Click();
  EXPECT_THAT(dialog.FreeList.Rows(), ElementsAre("Ann", "Dan"));
  EXPECT_TRUE(dialog.IncludeButton.Enabled());
}

TEST_F(SelectPlayersTest, FiveSeatedBlockTheStartAndTheCaption) {
  Seat({"Ann", "Bob", "Cleo", "Dan", "Eve"});
  EXPECT_EQ(dialog.SeatedList.Count(), 5);
  EXPECT_FALSE(dialog.StartEnabled());
  dialog.Tick(0);
  for (uint64_t t = 0; t <= 2000; t += 10) dialog.Tick(t);
  EXPECT_EQ(dialog.NextButton.Caption(), "Next ");
  dialog.NextButton.Click();
  EXPECT_FALSE(dialog.Closed());
  dialog.SeatedList.SetSelected(0, true);
  dialog.ExcludeButton.Click();
  EXPECT_TRUE(dialog.StartEnabled());
}

TEST_F(SelectPlayersTest, NextCaptionCountsArrowsWhileAStartIsPossible) {
  Seat({"Ann", "Bob"});
  std::vector<std::string> captions;
  dialog.Tick(0);  // the timer counts from here
  for (uint64_t t = 10; t <= 2500; t += 10) {
    dialog.Tick(t);
    if (captions.empty() || captions.back() != dialog.NextButton.Caption()) {
      captions.push_back(dialog.NextButton.Caption());
    }
  }
  EXPECT_THAT(captions, ElementsAre("Next >>", "Next ", "Next >", "Next >>", "Next >>>", "Next "));
}

TEST_F(SelectPlayersTest, StartSeatsThePlayersByCount) {
  const struct {
    std::vector<const char*> seated;
    const char* page;
  } cases[] = {{{"Ann", "Bob"}, "start"},
               {{"Ann", "Bob", "Dan"}, "battle3:on"},
               {{"Ann", "Bob", "Dan", "Eve"}, "battle4:on"}};
  for (const auto& c : cases) {
    Open(dialog);
    for (const char* name : c.seated) Seat({name});
    host.calls.clear();
    host.chat = {"old line"};
    dialog.NextButton.Click();
    EXPECT_EQ(dialog.Result(), kResultOk);
    const Match& match = host.GetMatch();
    EXPECT_EQ(match.SeatCount, static_cast<int>(c.seated.size()));
    EXPECT_EQ(match.BattleType, BattleKind::War);
    EXPECT_EQ(match.CurrentSeat, 0);
    EXPECT_EQ(match.TargetSeat, 1);
    for (std::size_t i = 0; i < c.seated.size(); ++i) {
      EXPECT_EQ(match.Player[i].PlayerName, c.seated[i]);
      EXPECT_FALSE(match.Player[i].Computer);
    }
    EXPECT_EQ(match.Player[0].Portrait, 2);  // Ann
    EXPECT_THAT(host.calls, ElementsAre("gametype:off", "large:2", c.page, "cue:0", "clearchat"));
    EXPECT_THAT(host.chat, IsEmpty());
  }
}

// --- The chain ------------------------------------------------------------------------------

TEST_F(DialogTest, ChainCreatesFirstWhenTheRosterIsEmptyAndReturnsAfterNewPlayer) {
  SetupChain chain(host);
  host.scripts["TFCharCreate"] = {[&] { chain.CharCreate().CreateButton.Click(); },
                                  [&] {
                                    chain.CharCreate().NameEdit.SetText("Second");
                                    chain.CharCreate().CreateButton.Click();
                                  }};
  host.scripts["TfPlayerList"] = {[&] { chain.PlayerList().NewPlayerButton.Click(); },
                                  [&] {
                                    EXPECT_THAT(chain.PlayerList().PlayerList.Rows(),
                                                ElementsAre("Player", "Second"));
                                    chain.PlayerList().BackButton.Click();
                                  }};
  chain.RunSinglePlayerSetup();
  std::vector<std::string> modals;
  for (const auto& call : host.calls) {
    if (call.rfind("modal:", 0) == 0 || call.rfind("profiles:", 0) == 0) modals.push_back(call);
  }
  EXPECT_THAT(modals, ElementsAre("profiles:open", "modal:TFCharCreate", "modal:TfPlayerList",
                                  "modal:TFCharCreate", "modal:TfPlayerList", "profiles:closed"));
}

// --- Options --------------------------------------------------------------------------------

TEST_F(DialogTest, OptionsWriteEachKeyAtTheClickAndFollowTheSoundSetting) {
  host.Settings().Sound = false;
  OptionsDialog dialog(host);
  Open(dialog);
  EXPECT_FALSE(dialog.SoundBox.Checked());
  dialog.TooltipsBox.Press();  // sound off: no click
  dialog.SoundBox.Press();     // turns it on: this press was still silent
  dialog.EndlessScrollBox.Press();
  dialog.FullScreenBox.Press();
  EXPECT_FALSE(dialog.ExpertBox.Checked());
  dialog.ExpertBox.Press();
  EXPECT_TRUE(dialog.ExpertBox.Checked());
  EXPECT_THAT(host.calls, ElementsAre("klik", "klik", "togglefullscreen", "klik"));
  const auto loaded = LoadSettings(host.ExeFolder());
  EXPECT_FALSE(loaded.settings.ShowTips);
  EXPECT_TRUE(loaded.settings.Sound);
  EXPECT_FALSE(loaded.settings.ISS);
  EXPECT_TRUE(loaded.settings.FullScreen);
  EXPECT_TRUE(loaded.settings.Expert);
  EXPECT_TRUE(host.Settings().Expert);
  EXPECT_EQ(host.folder().Read("VLM.ini"),
            "[General]\nShowTips=0\nSound=1\nISS=0\nFullScreen=1\nExpert=1\n");
  host.calls.clear();
  dialog.OkButton.Click();
  EXPECT_EQ(dialog.Result(), kResultOk);
  EXPECT_THAT(host.calls, ElementsAre("cue:0"));
}

TEST_F(DialogTest, OptionsBackgroundDependsOnTheBoard) {
  OptionsDialog dialog(host);
  for (Screen screen : {Screen::Title, Screen::Board}) {
    host.SetScreenState(screen);
    Open(dialog);
    const char* expected = screen == Screen::Board ? "game_options" : "options";
    const int index = host.Media().IL_Units.IndexOf(expected);
    if (index >= 0) {
      EXPECT_EQ(dialog.Backdrop.Shown(), &host.Media().IL_Units.Item(index));
    }
  }
}

TEST_F(DialogTest, OptionWriteFailureShowsTheMessageAndKeepsTheNewValue) {
  host.folder().Write("VLM.ini", "[General]\nShowTips=1\n");
  std::filesystem::permissions(host.ExeFolder() / "VLM.ini", std::filesystem::perms::owner_read);
  OptionsDialog dialog(host);
  Open(dialog);
  dialog.TooltipsBox.Press();
  EXPECT_FALSE(host.Settings().ShowTips);
  EXPECT_THAT(host.messages,
              ElementsAre("Unable to write to " + (host.ExeFolder() / "VLM.ini").string() +
                          ": Permission denied"));
  EXPECT_EQ(host.folder().Read("VLM.ini"), "[General]\nShowTips=1\n");
}

}  // namespace
}  // namespace vlm
