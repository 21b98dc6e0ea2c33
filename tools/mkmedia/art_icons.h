// Small pictograms of the resources and their producers, shared by the counter panel and the
// card faces' costs.
#pragma once

#include <SDL.h>

#include "media/paint_canvas.h"

namespace vlm::art {

enum class Icon { Temple, Mana, Quarry, Stone, GoldMine, Gold };

// Paints the icon into the box (x, y, w, h), in shades of `colour`, lit from the top left.
void PaintIcon(paint::Canvas& c, Icon icon, float x, float y, float w, float h, SDL_Color colour);

}  // namespace vlm::art
