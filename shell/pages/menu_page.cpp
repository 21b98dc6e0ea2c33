#include "shell/pages/menu_page.h"

#include "media/media_set.h"
#include "shell/pages/page_drawing.h"
#include "shell/pages/page_host.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

MenuPage::MenuPage(PageHost& host, std::vector<ButtonSprite*> buttons,
                   std::vector<ButtonSprite*> highlighted, bool arrowFirst)
    : host_(host),
      buttons_(std::move(buttons)),
      highlighted_(std::move(highlighted)),
      arrowFirst_(arrowFirst) {}

void MenuPage::Show(bool on) {
  ShowButtons(on);
}

void MenuPage::ShowButtons(bool on) {
  for (ButtonSprite* b : buttons_) b->SetVisible(on);
}

void MenuPage::Hover(int, int) {
  if (arrowFirst_) host_.SetHandCursor(false);
  const int mx = host_.MouseX(), my = host_.MouseY();
  // The pointer is not set back when the mouse leaves a button, only on the pages that set
  // the arrow first.
  for (ButtonSprite* b : highlighted_) {
    const bool over = IsMouseOver(*b, mx, my, host_.SpriteOffset());
    b->pattern = over ? 1 : 0;
    if (over) host_.SetHandCursor(true);
  }
}

bool MenuPage::Over(const ButtonSprite* button) const {
  return button && button->Visible() &&
         IsMouseOver(*button, host_.MouseX(), host_.MouseY(), host_.SpriteOffset());
}

void MenuPage::DrawBackground(SDL_Surface* surface) const {
  DrawNamed(surface, host_.Media().IL_Buttons, "back_red", 0, 0);
}

void MenuPage::DrawBackground(SDL_Surface* surface,
                              const std::vector<PictureLayer::Piece>& over) const {
  std::vector<PictureLayer::Piece> pieces = {{&host_.Media().IL_Buttons.Find("back_red"), 0, 0}};
  pieces.insert(pieces.end(), over.begin(), over.end());
  if (backdrop_.Draw(surface, pieces)) return;
  for (const PictureLayer::Piece& p : pieces)
    ImageCollection::Draw(surface, *p.item, p.x, p.y, p.pattern);
}

void MenuPage::DrawButtons(SDL_Surface* surface) const {
  DrawSprites(surface, host_.Sprites(), host_.SpriteOffset());
}

}  // namespace vlm
