#include "shell/pages/menu_page.h"

#include "media/media_set.h"
#include "shell/pages/page_drawing.h"
#include "shell/pages/page_host.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

MenuPage::MenuPage(PageHost& host, const PageParts& parts, std::vector<ButtonSprite*> buttons,
                   std::vector<ButtonSprite*> highlighted, bool arrowFirst)
    : host_(host),
      sprites_(parts.sprites),
      media_(parts.media),
      pointer_(parts.pointer),
      cues_(parts.cues),
      buttons_(std::move(buttons)),
      highlighted_(std::move(highlighted)),
      arrowFirst_(arrowFirst) {}

void MenuPage::Show(bool on) {
  ShowButtons(on);
}

void MenuPage::ShowButtons(bool on) {
  for (ButtonSprite* b : buttons_) b->SetVisible(on);
  RefreshHighlight();
}

void MenuPage::RefreshHighlight() {
  // A button hidden while lit (clicked, or covered by a dialog) would come back lit wherever the
  // pointer has gone meanwhile: the marks follow the pointer as it is now.
  for (ButtonSprite* b : highlighted_) b->pattern = Over(b) ? 1 : 0;
}

void MenuPage::Hover(int, int) {
  if (arrowFirst_) pointer_.SetHandCursor(false);
  const int mx = pointer_.MouseX(), my = pointer_.MouseY();
  // The pointer is not set back when the mouse leaves a button, only on the pages that set
  // the arrow first.
  for (ButtonSprite* b : highlighted_) {
    const bool over = IsMouseOver(*b, mx, my, pointer_.SpriteOffset());
    b->pattern = over ? 1 : 0;
    if (over) pointer_.SetHandCursor(true);
  }
}

bool MenuPage::Over(const ButtonSprite* button) const {
  return button && button->Visible() &&
         IsMouseOver(*button, pointer_.MouseX(), pointer_.MouseY(), pointer_.SpriteOffset());
}

void MenuPage::DrawBackground(SDL_Surface* surface) const {
  DrawNamed(surface, media_.IL_Buttons, "back_red", 0, 0);
}

void MenuPage::DrawBackground(SDL_Surface* surface,
                              const std::vector<PictureLayer::Piece>& over) const {
  std::vector<PictureLayer::Piece> pieces = {{&media_.IL_Buttons.Find("back_red"), 0, 0}};
  pieces.insert(pieces.end(), over.begin(), over.end());
  if (backdrop_.Draw(surface, pieces)) return;
  for (const PictureLayer::Piece& p : pieces)
    ImageCollection::Draw(surface, *p.item, p.x, p.y, p.pattern);
}

void MenuPage::DrawButtons(SDL_Surface* surface) const {
  DrawSprites(surface, sprites_, pointer_.SpriteOffset());
}

}  // namespace vlm
