// The profile dialogs and the set-up chains the menus run through them.
#pragma once

#include <memory>

namespace vlm {

class SetupHost;
class CharacterCreationDialog;
class PlayerListDialog;
class HotSeatDialog;
class OptionsDialog;

// The profile dialogs, created once at start-up and reused (the creation dialog's name field
// keeps its text for the whole run), and the set-up chains the menu actions run. The menu
// action plays its own soft click, sets GameMode and hides its buttons before calling in.
class SetupChain {
 public:
  explicit SetupChain(SetupHost& host);
  ~SetupChain();
  SetupChain(const SetupChain&) = delete;
  SetupChain& operator=(const SetupChain&) = delete;

  // Title screen "single": player list (after a first creation when the roster is empty);
  // "Next >>" starts a duel against the computer and shows the board.
  void RunSinglePlayerSetup();
  // Game-type screen "hot_seat": the hot-seat selection; two seated start on the board, three
  // or four lead to the battle page.
  void RunHotSeatSetup();
  // Game-type screen "internet": the player list; "Next >>" leads to the network screen.
  void RunNetworkSetup();
  // Title screen "options" and the in-game menu's options.
  void RunOptionsDialog();

  CharacterCreationDialog& CharCreate() { return *charCreate_; }
  PlayerListDialog& PlayerList() { return *playerList_; }
  HotSeatDialog& SelectPlayers() { return *selectPlayers_; }
  OptionsDialog& Options() { return *options_; }

 private:
  // The chain around the originating dialog: creation when asked for ("New player"), then the
  // originating dialog again, until it closes with any other result.
  template <typename Dialog>
  void RunChain(Dialog& origin, bool createFirstWhenEmpty);

  SetupHost& host_;
  std::unique_ptr<CharacterCreationDialog> charCreate_;
  std::unique_ptr<PlayerListDialog> playerList_;
  std::unique_ptr<HotSeatDialog> selectPlayers_;
  std::unique_ptr<OptionsDialog> options_;
};

}  // namespace vlm
