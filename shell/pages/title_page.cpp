#include "shell/pages/title_page.h"

#include "media/media_set.h"
#include "platform/cues.h"
#include "profiles/screen_codes.h"
#include "profiles/setup_chain.h"
#include "rules/match.h"
#include "shell/pages/page_drawing.h"
#include "shell/pages/page_host.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

TitlePage::TitlePage(PageHost& host, const PageParts& parts)
    : MenuPage(host, parts, parts.sprites.MainMenu.All(), parts.sprites.MainMenu.All(), true) {}

void TitlePage::Show(bool on) {
  MenuPage::Show(on);
  if (!on) return;
  sprites_.ResetShownHeights();
}

void TitlePage::Click(int /*x*/, int /*y*/) {
  const TitleButtons& b = sprites_.MainMenu;
  if (Over(b.Single)) {
    cues_.PlayCue(cue::SoftClick);
    host_.EditSetup([](MatchSetup& setup) { setup.Mode = PlayMode::SinglePlayer; });
    host_.Ask(PageRequest::SinglePlayerSetup);
  } else if (Over(b.Multiplayer)) {
    Show(false);
    host_.ShowPage(Screen::GameType);
    cues_.SetClickSound(cue::SoftClick);
  } else if (Over(b.Options)) {
    cues_.PlayCue(cue::SoftClick);
    host_.Ask(PageRequest::OptionsDialog);
  } else if (Over(b.Credits)) {
    Show(false);
    host_.ShowPage(Screen::Credits);
    cues_.SetClickSound(cue::SoftClick);
  } else if (Over(b.Exit)) {
    host_.Ask(PageRequest::Quit);
  }
}

void TitlePage::Key(SDL_Keycode key, uint16_t) {
  if (key == SDLK_ESCAPE) host_.Ask(PageRequest::Quit);
}

void TitlePage::Update(int /*lagCount*/) {
  // The buttons come back whatever hid them (start-up creates them visible).
  ShowButtons(true);
  sprites_.TargetFrame->SetVisible(false);
}

void TitlePage::Draw(SDL_Surface* surface) const {
  const MediaSet& media = media_;
  DrawBackground(surface,
                 {{&media.IL_Misc.Find("title"), 138, 40}, {&media.IL_Misc.Find("tw"), 0, 570}});
  DrawFramedMessageLines(surface, host_.MessageLines());
  DrawButtons(surface);
}

}  // namespace vlm
