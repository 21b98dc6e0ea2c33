// A menu page: its picture buttons, shown when the page is entered and hidden when it is left,
// highlighted while the mouse is over them.
#pragma once

#include <vector>

#include "media/picture_layer.h"
#include "profiles/screen_codes.h"
#include "shell/pages/page.h"
#include "shell/pages/page_parts.h"

namespace vlm {

class PageHost;
class ButtonSprite;

class MenuPage : public Page {
 public:
  // Shows or hides the page's buttons (and what a page adds to them).
  void Show(bool on) override;
  // The buttons alone.
  void ShowButtons(bool on);
  // Lights the buttons under the pointer as it is now, and no other.
  void RefreshHighlight();

  void Hover(int x, int y) override;

 protected:
  // `highlighted` are the buttons that answer the mouse (a heading does not). With
  // `arrowFirst` the pointer is set back to the arrow before the buttons are tested.
  MenuPage(PageHost& host, const PageParts& parts, std::vector<ButtonSprite*> buttons,
           std::vector<ButtonSprite*> highlighted, bool arrowFirst = false);

  // The button is visible and under the mouse.
  bool Over(const ButtonSprite* button) const;
  // The red background most pages draw first.
  void DrawBackground(SDL_Surface* surface) const;
  // The red background with pictures that never change laid on it, in order, drawn from one
  // kept layer where they can be.
  void DrawBackground(SDL_Surface* surface, const std::vector<PictureLayer::Piece>& over) const;
  void DrawButtons(SDL_Surface* surface) const;

  PageHost& host_;
  GameSprites& sprites_;
  const MediaSet& media_;
  PagePointer& pointer_;
  PageCues& cues_;

 private:
  std::vector<ButtonSprite*> buttons_;
  std::vector<ButtonSprite*> highlighted_;
  bool arrowFirst_;
  mutable PictureLayer backdrop_;  // a cache: drawing still changes nothing shown
};

}  // namespace vlm
