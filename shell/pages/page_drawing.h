// Drawing shared by the pages: the colours of their texts, outlines and filled areas, texts
// fitted to the surface, the message lines, pictures by name and the sprites.
#pragma once

#include <SDL.h>

#include <deque>
#include <string>
#include <string_view>

#include "widgets/style.h"

namespace vlm {

class ImageCollection;
struct GameSprites;

// White, black and blue are the dialogs' own; the pages add yellow, red and green.
using style::kBlack;
using style::kBlue;
using style::kWhite;
inline constexpr SDL_Color kYellow{255, 255, 0, 255};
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
void DrawMessageLines(SDL_Surface* surface, const std::deque<std::string>& lines);
// The collection's picture of that name with its top-left corner at (x, y).
void DrawNamed(SDL_Surface* surface, const ImageCollection& pictures, std::string_view name, int x,
               int y);
// Every visible sprite, shifted by the scroll offset.
void DrawSprites(SDL_Surface* surface, const GameSprites& sprites, double scrollOffset);
// The sprite engine's move step (lag count) and the removal of dead sprites.
void MoveSprites(GameSprites& sprites, int lagCount);

}  // namespace vlm
