#include "shell/pages/network_page.h"

#include "platform/cues.h"
#include "profiles/screen_codes.h"
#include "shell/network_setup_impl.h"
#include "shell/pages/page_drawing.h"
#include "shell/pages/page_host.h"
#include "shell/pages/pages.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

NetworkPage::NetworkPage(PageHost& host, GameSprites& sprites)
    : MenuPage(host, kScreenNetwork, {sprites.Host, sprites.Join, sprites.NetworkBack},
               {sprites.Host, sprites.Join, sprites.NetworkBack}),
      hostButton_(sprites.Host),
      join_(sprites.Join),
      back_(sprites.NetworkBack) {}

void NetworkPage::Click(int /*x*/, int /*y*/) {
  if (Over(hostButton_)) {
    host_.Network().OpenHostDialog();
  } else if (Over(join_)) {
    host_.Network().OpenSessionBrowser();
  } else if (Over(back_)) {
    Show(false);
    host_.AllPages().gameType.Show(true);
    host_.SetClickSound(cue::SoftClick);
  }
}

void NetworkPage::Draw(SDL_Surface* surface) const {
  DrawBackground(surface);
  DrawButtons(surface);
  DrawFramedMessageLines(surface, host_.MessageLines());
}

}  // namespace vlm
