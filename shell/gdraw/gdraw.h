// The pages' frame routines: each draws its whole page, background first, every frame.
#pragma once

#include <SDL.h>

#include <string_view>

namespace vlm {

class MainWindow;
struct MediaItem;

void TitleFrame(MainWindow& main, int lagCount);
void CreditsFrame(MainWindow& main, int lagCount);
void ScoreViewFrame(MainWindow& main, int lagCount);
void GameTypeFrame(MainWindow& main, int lagCount);
void NetworkFrame(MainWindow& main, int lagCount);
void WaitingRoomFrame(MainWindow& main, int lagCount);
void BattleMenuFrame(MainWindow& main, int lagCount);
void BoardFrame(MainWindow& main, int lagCount);
void TeamPageFrame(MainWindow& main, int lagCount);

// Calls the frame routine of the current page; other codes draw nothing.
void DrawPage(MainWindow& main, int lagCount);

// Drawing helpers shared by the pages.
inline constexpr SDL_Color kWhite{255, 255, 255, 255};
inline constexpr SDL_Color kBlack{0, 0, 0, 255};
inline constexpr SDL_Color kYellow{255, 255, 0, 255};
inline constexpr SDL_Color kBlue{0, 0, 255, 255};
inline constexpr SDL_Color kRed{255, 0, 0, 255};
inline constexpr SDL_Color kGreen{0, 255, 0, 255};

// One-pixel outline of the rectangle (x1, y1)-(x2, y2), corners included.
void DrawOutline(SDL_Surface* surface, int x1, int y1, int x2, int y2, SDL_Color color);
// Filled rectangle (x1, y1)-(x2, y2).
void FillArea(SDL_Surface* surface, int x1, int y1, int x2, int y2, SDL_Color color);
// Text that must end inside the surface: drawn smaller when the board size would run past it.
void DrawTextFitted(SDL_Surface* surface, int x, int y, std::string_view text, SDL_Color color,
                    bool bold = false);
// The first six message lines, line i at (150, 18 i).
void DrawMessageLines(MainWindow& main, SDL_Surface* surface);
// Moves the sprites (lag count) and removes dead ones.
void MoveSprites(MainWindow& main, int lagCount);
void DrawSprites(MainWindow& main);

}  // namespace vlm
