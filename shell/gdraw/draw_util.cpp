#include <algorithm>

#include "platform/text.h"
#include "shell/gdraw/gdraw.h"
#include "shell/main_window.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

void FillArea(SDL_Surface* surface, int x1, int y1, int x2, int y2, SDL_Color color) {
  if (x2 < x1 || y2 < y1) return;
  SDL_Rect r{x1, y1, x2 - x1 + 1, y2 - y1 + 1};
  SDL_FillRect(surface, &r, SDL_MapRGB(surface->format, color.r, color.g, color.b));
}

void DrawOutline(SDL_Surface* surface, int x1, int y1, int x2, int y2, SDL_Color color) {
  FillArea(surface, x1, y1, x2, y1, color);
  FillArea(surface, x1, y2, x2, y2, color);
  FillArea(surface, x1, y1, x1, y2, color);
  FillArea(surface, x2, y1, x2, y2, color);
}

void DrawTextFitted(SDL_Surface* surface, int x, int y, std::string_view text, SDL_Color color,
                    bool bold) {
  TextStyle style = kTextBoard;
  style.bold = bold;
  // A pixel or two spare: bold glyphs reach a little past their advance.
  while (style.px > 9 && x + TextWidth(text, style) > surface->w - 2) --style.px;
  DrawText(surface, x, y, text, color, style);
}

void DrawMessageLines(MainWindow& main, SDL_Surface* surface) {
  const int lines = std::min<int>(6, static_cast<int>(main.MessageLines.size()));
  for (int i = 0; i < lines; ++i) DrawText(surface, 150, 18 * i, main.MessageLines[i], kWhite);
}

void MoveSprites(MainWindow& main, int lagCount) {
  main.sprites().engine.Move(lagCount);
  main.sprites().engine.Dead();
}

void DrawSprites(MainWindow& main) {
  main.sprites().engine.Draw(main.Surface(), main.ScrollOffset);
}

void DrawPage(MainWindow& main, int lagCount) {
  switch (main.ScreenState) {
    case kScreenCredits:
      return CreditsFrame(main, lagCount);
    case kScreenWaitingRoom:
      return WaitingRoomFrame(main, lagCount);
    case kScreenTitle:
      return TitleFrame(main, lagCount);
    case kScreenScoreView:
      return ScoreViewFrame(main, lagCount);
    case kScreenGameType:
      return GameTypeFrame(main, lagCount);
    case kScreenNetwork:
      return NetworkFrame(main, lagCount);
    case kScreenBoard:
      return BoardFrame(main, lagCount);
    case kScreenBattle3:
    case kScreenBattle4:
      return BattleMenuFrame(main, lagCount);
    case kScreenTeamPage:
      return TeamPageFrame(main, lagCount);
    default:
      return;
  }
}

}  // namespace vlm
