#include "shell/pages/network_page.h"

#include <array>

#include "media/dim.h"
#include "platform/cues.h"
#include "profiles/screen_codes.h"
#include "shell/main_network_setup.h"
#include "shell/pages/page_drawing.h"
#include "shell/pages/page_host.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

// The Rejoin button is among the page's buttons, so that whatever hides them hides it too; it
// answers the mouse on its own, as it is not always there.
NetworkPage::NetworkPage(PageHost& host, const PageParts& parts)
    : MenuPage(host, parts,
               {parts.sprites.Host, parts.sprites.Join, parts.sprites.JoinAddress,
                parts.sprites.Rejoin, parts.sprites.NetworkBack},
               {parts.sprites.Host, parts.sprites.Join, parts.sprites.JoinAddress,
                parts.sprites.NetworkBack}),
      hostButton_(parts.sprites.Host),
      join_(parts.sprites.Join),
      joinAddress_(parts.sprites.JoinAddress),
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

void NetworkPage::Click(int, int) {
  // While the host of the kept ticket is asked, nothing else starts.
  if (host_.Rejoin().Asking) return;
  if (Over(hostButton_)) {
    AskAlone(PageRequest::HostDialog);
  } else if (Over(join_)) {
    host_.Ask(PageRequest::SessionBrowser);
  } else if (Over(joinAddress_)) {
    AskAlone(PageRequest::JoinByAddress);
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

void NetworkPage::AskAlone(PageRequest request) {
  const std::array<ButtonSprite*, 3> under = {hostButton_, join_, joinAddress_};
  for (ButtonSprite* b : under) b->SetVisible(false);
  RefreshRejoin();
  host_.Ask(request);  // returns when the dialog has closed
  // Back here: the buttons return. Otherwise the move to the next page has hidden the page.
  if (host_.ScreenState() != Screen::Network) return;
  for (ButtonSprite* b : under) b->SetVisible(true);
  RefreshHighlight();
  RefreshRejoin();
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
  if (RejoinShown() && host_.Rejoin().Asking) {
    // Asked and not answered yet: the button rests, dimmed.
    DimArea(surface, {static_cast<int>(rejoin_->x), static_cast<int>(rejoin_->y), rejoin_->width,
                      rejoin_->height});
  }
  DrawFramedMessageLines(surface, host_.MessageLines());
}

}  // namespace vlm
