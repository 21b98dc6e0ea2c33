// Drawing shared by the pages: the colours of their texts, outlines and filled areas, texts
// fitted to the surface, the message lines, pictures by name and the sprites.
#pragma once

#include <SDL.h>

#include <deque>
#include <string>
#include <string_view>

#include "platform/text.h"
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
// The tips' blue and red, light enough to read on the shade drawn behind them.
inline constexpr SDL_Color kTipBlue{150, 195, 255, 255};
inline constexpr SDL_Color kTipRed{255, 150, 130, 255};
// The gold of headings and the turn banner.
inline constexpr SDL_Color kGold{255, 215, 110, 255};

// The inside of the pages' gold frame: texts keep this far from the surface's edges.
inline constexpr int kFrameInset = 12;

// One-pixel outline of the rectangle (x1, y1)-(x2, y2), corners included.
void DrawOutline(SDL_Surface* surface, int x1, int y1, int x2, int y2, SDL_Color color);
// Filled rectangle (x1, y1)-(x2, y2).
void FillArea(SDL_Surface* surface, int x1, int y1, int x2, int y2, SDL_Color color);
// Text that must end inside the surface: drawn smaller when the board size would run past it.
void DrawTextFitted(SDL_Surface* surface, int x, int y, std::string_view text, SDL_Color color,
                    bool bold = false);
// Text on a shade: the pixels under the text's box and two pixels around it are darkened to a
// quarter, then the text is drawn with the dark outline, so it reads on any picture. Returns
// the shaded box.
SDL_Rect DrawTextOnShade(SDL_Surface* surface, int x, int y, std::string_view text, SDL_Color color,
                         const TextStyle& style = kTextBoard);
// Everything DrawTextOnShade may paint, the text's outline included, with a pixel to spare.
SDL_Rect TextOnShadeArea(int x, int y, std::string_view text, const TextStyle& style = kTextBoard);
// Where the message lines go: the first row's top and the lowest a row may end.
struct MessageArea {
  int top = 0;
  int bottom = 108;
};
// The first six message lines from (150, area.top), 18 pixels apart, each on its shade; a line
// too long for the surface wraps onto the next rows. Rows that would end below area.bottom are
// left for later (the oldest lines expire).
void DrawMessageLines(SDL_Surface* surface, const std::deque<std::string>& lines,
                      MessageArea area = {});
// The message lines of a page inside the gold frame.
void DrawFramedMessageLines(SDL_Surface* surface, const std::deque<std::string>& lines);
// The collection's picture of that name with its top-left corner at (x, y).
void DrawNamed(SDL_Surface* surface, const ImageCollection& pictures, std::string_view name, int x,
               int y);
// Every visible sprite, shifted by the scroll offset.
void DrawSprites(SDL_Surface* surface, const GameSprites& sprites, double scrollOffset);

}  // namespace vlm
