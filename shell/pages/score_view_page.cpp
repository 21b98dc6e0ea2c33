#include "shell/pages/score_view_page.h"

#include <string>

#include "media/media_set.h"
#include "platform/cues.h"
#include "platform/text.h"
#include "platform/text_fit.h"
#include "profiles/screen_codes.h"
#include "rules/match.h"
#include "shell/pages/page_drawing.h"
#include "shell/pages/page_host.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

namespace {
// The score column: from just right of the row numbers to just before the names at x 380.
constexpr int kScoreLeft = 326;
constexpr int kScoreRight = 374;
}  // namespace

ScoreViewPage::ScoreViewPage(PageHost& host, const PageParts& parts)
    : MenuPage(host, parts, {parts.sprites.ScoreBack}, {parts.sprites.ScoreBack}),
      back_(parts.sprites.ScoreBack) {}

void ScoreViewPage::Click(int /*x*/, int /*y*/) {
  if (!Over(back_)) return;
  host_.HidePage(Screen::ScoreView);
  host_.ShowPage(Screen::Title);
  cues_.SetClickSound(cue::SoftClick);
}

void ScoreViewPage::Draw(SDL_Surface* surface) const {
  DrawBackground(surface, {{&media_.IL_Misc.Find("hiscore"), 295, 155}});
  const Match& m = host_.GetMatch();
  // Scores end just before the names' column; names end inside the table's frame.
  const int nameWidth = 295 + media_.IL_Misc.Find("hiscore").Width() - 12 - 380;
  for (int i = 0; i < ScoreRows; ++i) {
    const SDL_Color colour = i == m.ScoreRank ? kYellow : kWhite;
    const int y = 165 + 25 * i;
    DrawTextRightAligned(surface, kScoreRight, y, std::to_string(m.Scores[i].score),
                         kScoreRight - kScoreLeft, colour);
    const FittedText name = FitText(m.Scores[i].name, nameWidth);
    DrawText(surface, 380, y, name.text, colour, name.style);
  }
  DrawButtons(surface);
}

}  // namespace vlm
