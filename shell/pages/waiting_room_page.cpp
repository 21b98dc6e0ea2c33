#include "shell/pages/waiting_room_page.h"

#include <string>

#include "platform/cues.h"
#include "platform/text.h"
#include "profiles/screen_codes.h"
#include "rules/match.h"
#include "shell/network_setup_impl.h"
#include "shell/pages/page_drawing.h"
#include "shell/pages/page_host.h"
#include "shell/pages/pages.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

WaitingRoomPage::WaitingRoomPage(PageHost& host, GameSprites& sprites)
    : MenuPage(host, kScreenWaitingRoom, {sprites.WaitingBack}, {sprites.WaitingBack}),
      back_(sprites.WaitingBack) {}

void WaitingRoomPage::Show(bool on) {
  MenuPage::Show(on);
  if (!on) return;
  Match& m = host_.GetMatch();
  m.StartMatch();
  m.EditSetup([](MatchSetup& setup) { setup.Seats[0].Connected = true; });
}

void WaitingRoomPage::Return() {
  MenuPage::Show(true);
}

void WaitingRoomPage::Click(int /*x*/, int /*y*/) {
  if (!Over(back_)) return;
  Show(false);
  host_.AllPages().title.Show(true);
  host_.Network().RemoveOwnSession();  // a host stops offering the game
  host_.AnnounceDeparture();
  host_.SetClickSound(cue::SoftClick);
}

void WaitingRoomPage::Draw(SDL_Surface* surface) const {
  DrawBackground(surface);
  const Match& m = host_.GetMatch();
  for (int b = 0; b < m.SeatCount; ++b) {
    const std::string line =
        "Player " + std::to_string(b + 1) + ": " + (m.Player[b].Connected ? "connected" : "away");
    DrawText(surface, 300, 150 + 25 * b, line, kWhite);
  }
  DrawButtons(surface);
}

}  // namespace vlm
