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

TitlePage::TitlePage(PageHost& host, GameSprites& sprites)
    : MenuPage(host, sprites.MainMenu.All(), sprites.MainMenu.All(), true) {}

void TitlePage::Show(bool on) {
  MenuPage::Show(on);
  if (!on) return;
  host_.Sprites().ResetShownHeights();
}

void TitlePage::Click(int /*x*/, int /*y*/) {
  const TitleButtons& b = host_.Sprites().MainMenu;
  if (Over(b.Single)) {
    host_.PlayCue(cue::SoftClick);
    host_.EditSetup([](MatchSetup& setup) { setup.Mode = PlayMode::SinglePlayer; });
    host_.Ask(PageRequest::SinglePlayerSetup);
  } else if (Over(b.Multiplayer)) {
    Show(false);
    host_.ShowPage(Screen::GameType);
    host_.SetClickSound(cue::SoftClick);
  } else if (Over(b.Options)) {
    host_.PlayCue(cue::SoftClick);
    host_.Ask(PageRequest::OptionsDialog);
  } else if (Over(b.Credits)) {
    Show(false);
    host_.ShowPage(Screen::Credits);
    host_.SetClickSound(cue::SoftClick);
  } else if (Over(b.Exit)) {
    host_.CloseMainWindow();
  }
}

void TitlePage::Key(SDL_Keycode key, uint16_t) {
  if (key == SDLK_ESCAPE) host_.CloseMainWindow();
}

void TitlePage::Update(int /*lagCount*/) {
  // The buttons come back whatever hid them (start-up creates them visible).
  ShowButtons(true);
  host_.Sprites().TargetFrame->SetVisible(false);
}

void TitlePage::Draw(SDL_Surface* surface) const {
  const MediaSet& media = host_.Media();
  DrawBackground(surface,
                 {{&media.IL_Misc.Find("title"), 138, 40}, {&media.IL_Misc.Find("tw"), 0, 570}});
  DrawFramedMessageLines(surface, host_.MessageLines());
  DrawButtons(surface);
}

}  // namespace vlm
