#include "profiles/setup_chain.h"

#include "profiles/character_creation_dialog.h"
#include "profiles/hot_seat_dialog.h"
#include "profiles/options_dialog.h"
#include "profiles/player_list_dialog.h"
#include "profiles/player_roster.h"
#include "profiles/setup_host.h"
#include "profiles/setup_results.h"

namespace vlm {

SetupChain::SetupChain(SetupHost& host)
    : host_(host),
      charCreate_(std::make_unique<CharacterCreationDialog>(host)),
      playerList_(std::make_unique<PlayerListDialog>(host)),
      selectPlayers_(std::make_unique<HotSeatDialog>(host)),
      options_(std::make_unique<OptionsDialog>(host)) {}

SetupChain::~SetupChain() = default;

template <typename Dialog>
void SetupChain::RunChain(Dialog& origin, bool createFirstWhenEmpty) {
  host_.SetProfileDialogOpen(true);
  const PlayerRoster roster(host_.ExeFolder());
  if (const int error = roster.ReadError()) {
    // Said once; the dialog then lists nothing, and a change is refused rather than written over
    // the profiles the file may still hold.
    host_.ShowMessage(UnableToReadText(roster.Path(), error));
  } else if (createFirstWhenEmpty && roster.Count() == 0) {
    host_.RunModal(*charCreate_);
  }
  while (host_.RunModal(origin) == kResultNewPlayer) host_.RunModal(*charCreate_);
  host_.SetProfileDialogOpen(false);
}

void SetupChain::RunSinglePlayerSetup() {
  RunChain(*playerList_, true);
}
void SetupChain::RunHotSeatSetup() {
  RunChain(*selectPlayers_, false);
}
void SetupChain::RunNetworkSetup() {
  RunChain(*playerList_, true);
}
void SetupChain::RunOptionsDialog() {
  host_.RunModal(*options_);
}

}  // namespace vlm
