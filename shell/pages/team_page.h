// The page for arranging teams before a Team battle: team 0 on the left under the blue banner,
// team 1 on the right under the red one; two players picked change places.
#pragma once

#include "shell/pages/page.h"
#include "shell/pages/page_parts.h"

namespace vlm {

class PageHost;

class TeamPage : public Page {
 public:
  TeamPage(PageHost& host, const PageParts& parts)
      : host_(host),
        sprites_(parts.sprites),
        media_(parts.media),
        pointer_(parts.pointer),
        cues_(parts.cues) {}
  // Shows or hides its buttons and the four players; with on the players stand in their team's
  // column, with off they go back to their castles.
  void Show(bool on) override;
  // Before the match starts: players reseated so that the teams take turns, blue roofs for

  void Click(int x, int y) override;
  void Hover(int x, int y) override;
  void Draw(SDL_Surface* surface) const override;
  uint64_t PointerLook() const override;

 private:
  PageHost& host_;
  GameSprites& sprites_;
  const MediaSet& media_;
  PagePointer& pointer_;
  PageCues& cues_;
};

}  // namespace vlm
