// Recurring motifs of the screens and menus: button plates, ribbons, gold lettering, small
// castles, swords, shields and arrows, all in the shared palette and lit from the top left.
#pragma once

#include <SDL.h>

#include <string>

#include "tools/mkmedia/art_item.h"
#include "tools/mkmedia/paint.h"
#include "tools/mkmedia/text.h"

namespace vlm::art {

// Two patterns stacked: the normal look on top, the highlighted look (mouse over) below.
// `paint(canvas, area, highlighted)` draws one pattern into `area`.
template <typename Paint>
ArtItem TwoPatternButton(const std::string& name, int w, int h, Paint paint) {
  SurfacePtr canvas = NewCanvas(w, 2 * h);
  paint(canvas.get(), SDL_Rect{0, 0, w, h}, false);
  paint(canvas.get(), SDL_Rect{0, h, w, h}, true);
  return MakeItem(name, std::move(canvas), true, w, h);
}

// A rounded stone plate with a gold rim; brighter, with a glowing rim, when highlighted.
void ButtonPlate(SDL_Surface* s, SDL_Rect r, bool highlighted, std::uint32_t seed);
// A button plate with its label centred.
void LabelledButton(SDL_Surface* s, SDL_Rect r, const std::string& label, int size,
                    bool highlighted, std::uint32_t seed);

// Lettering filled with a vertical gradient (gold by default), outlined and shadowed.
void GradientText(SDL_Surface* dst, const std::string& text, const TextStyle& style, int x, int y,
                  SDL_Color top, SDL_Color bottom, Align align = Align::Left);

// A dark ribbon banner with a gold rim and light lettering, legible over any background.
void Banner(SDL_Surface* s, SDL_Rect r, const std::string& text, int size, SDL_Color text_colour);
// A transparent item holding nothing but such a banner, `w` x `h`.
ArtItem BannerItem(const std::string& name, const std::string& text, int w, int h, int size,
                   SDL_Color text_colour);

// A small castle: a keep with crenellations, a window and a pointed roof of `roof` colour,
// standing on (x, bottom) and `w` wide.
void SmallCastle(SDL_Surface* s, float x, float bottom, float w, SDL_Color roof);
// A sword from (x0, y0) (pommel) to (x1, y1) (tip).
void Sword(SDL_Surface* s, float x0, float y0, float x1, float y1, float scale);
// A heater shield centred at (cx, cy), `w` wide, in `field` with a gold border.
void Shield(SDL_Surface* s, float cx, float cy, float w, SDL_Color field);
// An arc arrow around (cx, cy) of radius r from angle a0 to a1 (radians, clockwise on screen).
void ArcArrow(SDL_Surface* s, float cx, float cy, float r, float a0, float a1, float width,
              SDL_Color c);
// A small coloured gem with a highlight, for resource markers.
void Gem(SDL_Surface* s, float cx, float cy, float r, SDL_Color c);
// A soft radial glow of `c` (its alpha at the centre) fading out at `radius`.
void Glow(SDL_Surface* s, float cx, float cy, float radius, SDL_Color c);
// An ornamental gold rule with a diamond in the middle.
void Ornament(SDL_Surface* s, int cx, int y, int half_width);

}  // namespace vlm::art
