#include "shell/pages/credits_page.h"

#include "media/media_set.h"
#include "platform/cues.h"
#include "platform/text.h"
#include "profiles/screen_codes.h"
#include "shell/pages/page_drawing.h"
#include "shell/pages/page_host.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

CreditsPage::CreditsPage(PageHost& host, const PageParts& parts)
    : MenuPage(host, parts, {parts.sprites.CreditsBack}, {parts.sprites.CreditsBack}),
      back_(parts.sprites.CreditsBack) {}

void CreditsPage::Click(int /*x*/, int /*y*/) {
  if (!Over(back_)) return;
  Show(false);
  host_.ShowPage(Screen::Title);
  cues_.SetClickSound(cue::SoftClick);
}

void CreditsPage::Draw(SDL_Surface* surface) const {
  const MediaSet& media = media_;
  DrawBackground(surface, {{&media.IL_Misc.Find("title"), 138, 40},
                           {&media.IL_Misc.Find("credits_all"), 205, 225}});
  DrawButtons(surface);
  DrawText(surface, 350, 580, "Version: 1.0.0.4", kYellow);
}

}  // namespace vlm
