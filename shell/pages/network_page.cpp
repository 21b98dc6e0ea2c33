#include "shell/pages/network_page.h"

#include "platform/cues.h"
#include "profiles/screen_codes.h"
#include "shell/network_setup_impl.h"
#include "shell/pages/page_drawing.h"
#include "shell/pages/page_host.h"
#include "shell/sprites/game_sprites.h"
#include "widgets/paint.h"
#include "widgets/style.h"

namespace vlm {

NetworkPage::NetworkPage(PageHost& host, GameSprites& sprites)
    : MenuPage(host, Screen::Network, {sprites.Host, sprites.Join, sprites.NetworkBack},
               {sprites.Host, sprites.Join, sprites.NetworkBack}),
      hostButton_(sprites.Host),
      join_(sprites.Join),
      back_(sprites.NetworkBack) {}

void NetworkPage::Click(int x, int y) {
  if (Over(hostButton_)) {
    host_.Ask(PageRequest::HostDialog);
  } else if (Over(join_)) {
    host_.Ask(PageRequest::SessionBrowser);
  } else if (join_->Visible() && x >= kJoinByAddress.x && x < kJoinByAddress.x + kJoinByAddress.w &&
             y >= kJoinByAddress.y && y < kJoinByAddress.y + kJoinByAddress.h) {
    host_.Ask(PageRequest::JoinByAddress);
  } else if (Over(back_)) {
    Show(false);
    host_.ShowPage(Screen::GameType);
    host_.SetClickSound(cue::SoftClick);
  }
}

void NetworkPage::Draw(SDL_Surface* surface) const {
  DrawBackground(surface);
  DrawButtons(surface);
  if (join_->Visible()) {
    // A plate like the buttons above, drawn here rather than kept as a picture.
    const SDL_Rect& r = kJoinByAddress;
    paint::Fill(surface, r, style::kShadow);
    paint::Frame(surface, {r.x + 1, r.y + 1, r.w - 2, r.h - 2}, style::kGoldDark);
    paint::Frame(surface, {r.x + 2, r.y + 2, r.w - 4, r.h - 4}, style::kGold);
    const SDL_Rect plate{r.x + 3, r.y + 3, r.w - 6, r.h - 6};
    paint::Gradient(surface, plate, SDL_Color{128, 121, 110, 255}, SDL_Color{66, 61, 56, 255});
    paint::Bevel(surface, plate, SDL_Color{170, 162, 148, 255}, style::kShadow, 1);
    paint::CentredText(surface, r, "Join by Address", style::kText,
                       TextStyle{16, true, Face::Serif}, true);
  }
  DrawFramedMessageLines(surface, host_.MessageLines());
}

}  // namespace vlm
