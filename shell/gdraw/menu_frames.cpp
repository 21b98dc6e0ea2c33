// Frame routines of the menu pages, the credits, the score view and the waiting room.
#include <string>

#include "media/media_set.h"
#include "platform/text.h"
#include "rules/match.h"
#include "shell/gdraw/gdraw.h"
#include "shell/main_window.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

namespace {

void Background(MainWindow& main, const char* name) {
  ImageCollection::Draw(main.Surface(), main.media().IL_Buttons.Find(name), 0, 0);
}

void Misc(MainWindow& main, const char* name, int x, int y) {
  ImageCollection::Draw(main.Surface(), main.media().IL_Misc.Find(name), x, y);
}

// The red background under the page's buttons, all that most menu pages draw.
void ButtonPage(MainWindow& main, int lagCount) {
  Background(main, "back_red");
  MoveSprites(main, lagCount);
  DrawSprites(main);
}

struct DescriptionLine {
  int x, y;
  const char* text;
};

constexpr DescriptionLine kHotSeatDescription[] = {
    {150, 560,
     "Hot seat allows multiple human opponents to play against each other using a single "
     "computer."},
    {100, 580,
     "Each player takes their respective turn at the computer, then lets the next player sit "
     "down and play his or her turn"}};

constexpr DescriptionLine kInternetDescription[] = {
    {160, 560,
     "A popular way to play Velmora is online over the Internet using simultaneous turns"},
    {100, 580,
     "There are several ways to play online, such as over a LAN (local area network) or "
     "through a direct IP connection"}};

}  // namespace

void TitleFrame(MainWindow& main, int lagCount) {
  for (TButtonSprite* b : main.sprites().MainMenuButtons) b->SetVisible(true);
  Background(main, "back_red");
  Misc(main, "title", 138, 40);
  Misc(main, "tw", 0, 570);
  main.sprites().TargetFrame->SetVisible(false);
  MoveSprites(main, lagCount);
  DrawMessageLines(main, main.Surface());
  DrawSprites(main);
}

void CreditsFrame(MainWindow& main, int lagCount) {
  Background(main, "back_red");
  Misc(main, "title", 138, 40);
  Misc(main, "credits_all", 205, 225);
  MoveSprites(main, lagCount);
  DrawSprites(main);
  DrawText(main.Surface(), 350, 580, "Version: 1.0.0.4", kYellow);
}

void ScoreViewFrame(MainWindow& main, int lagCount) {
  Background(main, "back_red");
  Misc(main, "hiscore", 295, 155);
  MoveSprites(main, lagCount);
  const Match& m = main.match();
  for (int i = 0; i < ScoreRows; ++i) {
    const SDL_Color colour = i == m.ScoreRank ? kYellow : kWhite;
    const int y = 165 + 25 * i;
    DrawText(main.Surface(), 330, y, std::to_string(m.Scores[i].score), colour);
    DrawText(main.Surface(), 380, y, m.Scores[i].name, colour);
  }
  DrawSprites(main);
}

void GameTypeFrame(MainWindow& main, int lagCount) {
  ButtonPage(main, lagCount);
  if (main.ProfileDialogOpen) return;
  const int mx = main.MouseX(), my = main.MouseY();
  auto describe = [&](const TButtonSprite& button, const auto& lines) {
    if (!IsMouseOver(button, mx, my, 0)) return;
    for (const DescriptionLine& line : lines)
      DrawTextFitted(main.Surface(), line.x, line.y, line.text, kWhite);
  };
  describe(*main.sprites().HotSeat, kHotSeatDescription);
  describe(*main.sprites().Internet, kInternetDescription);
}

void NetworkFrame(MainWindow& main, int lagCount) {
  ButtonPage(main, lagCount);
  DrawMessageLines(main, main.Surface());
}

void WaitingRoomFrame(MainWindow& main, int lagCount) {
  Background(main, "back_red");
  const Match& m = main.match();
  for (int b = 0; b < m.SeatCount; ++b) {
    std::string line =
        "Player " + std::to_string(b + 1) + ": " + (m.Player[b].Connected ? "connected" : "away");
    DrawText(main.Surface(), 300, 150 + 25 * b, line, kWhite);
  }
  MoveSprites(main, lagCount);
  DrawSprites(main);
}

void BattleMenuFrame(MainWindow& main, int lagCount) {
  ButtonPage(main, lagCount);
}

}  // namespace vlm
