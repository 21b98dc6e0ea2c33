#include "profiles/setup_chain.h"

#include "profiles/charcreate.h"
#include "profiles/dlgOptions.h"
#include "profiles/dlgPlayers.h"
#include "profiles/dlgStart.h"
#include "profiles/player_roster.h"
#include "profiles/setup_host.h"
#include "profiles/setup_results.h"

namespace vlm {

SetupChain::SetupChain(SetupHost& host)
    : host_(host),
      charCreate_(std::make_unique<TFCharCreate>(host)),
      playerList_(std::make_unique<TfPlayerList>(host)),
      selectPlayers_(std::make_unique<TfSelectPlayers>(host)),
      options_(std::make_unique<TdOptions>(host)) {}

SetupChain::~SetupChain() = default;

template <typename Dialog>
void SetupChain::RunChain(Dialog& origin, bool createFirstWhenEmpty) {
  host_.SetProfileDialogOpen(true);
  if (createFirstWhenEmpty && PlayerRoster(host_.ExeFolder()).Count() == 0) {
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
