#include "shell/pages/score_view_page.h"

#include <string>

#include "media/media_set.h"
#include "platform/text.h"
#include "profiles/screen_codes.h"
#include "rules/cues.h"
#include "rules/match.h"
#include "shell/pages/page_drawing.h"
#include "shell/pages/page_host.h"
#include "shell/pages/pages.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

ScoreViewPage::ScoreViewPage(PageHost& host, GameSprites& sprites)
    : MenuPage(host, kScreenScoreView, {sprites.ScoreBack}, {sprites.ScoreBack}),
      back_(sprites.ScoreBack) {}

void ScoreViewPage::Show(bool on) {
  ShowButtons(on);
  host_.AllPages().board.Hide();
  if (on) MenuPage::Show(true);
}

void ScoreViewPage::Click() {
  if (!Over(back_)) return;
  Show(false);
  host_.AllPages().title.Show(true);
  host_.SetClickSound(cue::SoftClick);
}

void ScoreViewPage::Draw(SDL_Surface* surface) const {
  DrawBackground(surface);
  DrawNamed(surface, host_.Media().IL_Misc, "hiscore", 295, 155);
  const Match& m = host_.GetMatch();
  for (int i = 0; i < ScoreRows; ++i) {
    const SDL_Color colour = i == m.ScoreRank ? kYellow : kWhite;
    const int y = 165 + 25 * i;
    DrawText(surface, 330, y, std::to_string(m.Scores[i].score), colour);
    DrawText(surface, 380, y, m.Scores[i].name, colour);
  }
  DrawButtons(surface);
}

}  // namespace vlm
