// Text on the surface with the DejaVu fonts that are built into the program (no font file is read
// at run time). Texts have a transparent background.
//
// Sizes: the board's and pages' "10-point" text is DejaVu Sans at 13 px (kTextBoard); the dialogs'
// 11-pixel text is DejaVu Sans at 11 px (kTextDialog).
//
// Rendered strings are cached by (text, style) as coverage masks and tinted while blitting, so a
// frame full of short labels costs a few blits, not a font rasterisation each.
#pragma once

#include <SDL.h>

#include <string_view>

namespace vlm {

enum class Face { Sans, Serif };

struct TextStyle {
  int px = 13;
  bool bold = false;
  Face face = Face::Sans;
};

inline constexpr TextStyle kTextBoard{13, false, Face::Sans};
inline constexpr TextStyle kTextDialog{11, false, Face::Sans};

// Draws UTF-8 text with its top-left corner at (x, y), clipped to the surface's clip rectangle.
// Invalid UTF-8 is drawn as far as the font engine accepts it; nothing is drawn for empty text.
void DrawText(SDL_Surface* surface, int x, int y, std::string_view utf8, SDL_Color color,
              const TextStyle& style = kTextBoard);
// Width in pixels of the text as DrawText would draw it.
int TextWidth(std::string_view utf8, const TextStyle& style = kTextBoard);
// The text drawn in `outline` at the eight neighbouring offsets, then in `color` on top: on a
// 16-bit 565 surface with opaque colours, the result of those nine draws is worked out once per
// (text, style, colours) and kept, so an unchanged outlined text costs one pass over its
// edge pixels.
void DrawTextWithOutline(SDL_Surface* surface, int x, int y, std::string_view utf8, SDL_Color color,
                         SDL_Color outline, const TextStyle& style = kTextBoard);
// Height of one line of the style (ascent + descent).
int TextHeight(const TextStyle& style = kTextBoard);
// Distance between the tops of two lines.
int TextLineSkip(const TextStyle& style = kTextBoard);

// Frees the fonts and the cache (also done at exit); the next call loads them again.
void ShutdownText();

}  // namespace vlm
