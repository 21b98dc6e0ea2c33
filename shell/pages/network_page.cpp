#include "shell/pages/network_page.h"

#include "media/dim.h"
#include "platform/cues.h"
#include "profiles/screen_codes.h"
#include "shell/main_network_setup.h"
#include "shell/pages/page_drawing.h"
#include "shell/pages/page_host.h"
#include "shell/sprites/game_sprites.h"
#include "widgets/paint.h"
#include "widgets/style.h"

namespace vlm {

namespace {

bool Inside(const SDL_Rect& r, int x, int y) {
  return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

}  // namespace

// The Rejoin button is among the page's buttons, so that whatever hides them hides it too; it
// answers the mouse on its own, as it is not always there.
NetworkPage::NetworkPage(PageHost& host, const PageParts& parts)
    : MenuPage(
          host, parts,
          {parts.sprites.Host, parts.sprites.Join, parts.sprites.Rejoin, parts.sprites.NetworkBack},
          {parts.sprites.Host, parts.sprites.Join, parts.sprites.NetworkBack}),
      hostButton_(parts.sprites.Host),
      join_(parts.sprites.Join),
      rejoin_(parts.sprites.Rejoin),
      back_(parts.sprites.NetworkBack) {}

void NetworkPage::Show(bool on) {
  MenuPage::Show(on);
  RefreshRejoin();
}

void NetworkPage::RefreshRejoin() {
  rejoin_->SetVisible(join_->Visible() && host_.Rejoin().Kept);
  if (!rejoin_->Visible()) rejoin_->pattern = 0;
}

bool NetworkPage::RejoinShown() const {
  return join_->Visible() && rejoin_->Visible() && host_.Rejoin().Kept;
}

void NetworkPage::Click(int x, int y) {
  // While the host of the kept ticket is asked, nothing else starts.
  if (host_.Rejoin().Asking) return;
  if (Over(hostButton_)) {
    host_.Ask(PageRequest::HostDialog);
  } else if (Over(join_)) {
    host_.Ask(PageRequest::SessionBrowser);
  } else if (join_->Visible() && Inside(kJoinByAddress, x, y)) {
    host_.Ask(PageRequest::JoinByAddress);
  } else if (RejoinShown() && Over(rejoin_)) {
    cues_.SetClickSound(cue::SoftClick);
    rejoin_->pattern = 0;
    host_.Ask(PageRequest::Rejoin);
  } else if (Over(back_)) {
    Show(false);
    host_.ShowPage(Screen::GameType);
    cues_.SetClickSound(cue::SoftClick);
  }
}

void NetworkPage::Hover(int x, int y) {
  MenuPage::Hover(x, y);
  const bool over = RejoinShown() && !host_.Rejoin().Asking && Over(rejoin_);
  rejoin_->pattern = over ? 1 : 0;
  if (over) pointer_.SetHandCursor(true);
}

void NetworkPage::Update(int lagCount) {
  RefreshRejoin();  // a dialog may have given the page's buttons back meanwhile
  MenuPage::Update(lagCount);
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
  if (RejoinShown() && host_.Rejoin().Asking) {
    // Asked and not answered yet: the button rests, dimmed.
    DimArea(surface, {static_cast<int>(rejoin_->x), static_cast<int>(rejoin_->y), rejoin_->width,
                      rejoin_->height});
  }
  DrawFramedMessageLines(surface, host_.MessageLines());
}

}  // namespace vlm
