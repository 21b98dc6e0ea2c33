// Glue between the procedural painter and the media builder: canvases become collection items,
// and lettering from the builder's fonts is painted onto canvases.
#pragma once

#include <string>

#include "media/paint_canvas.h"
#include "tools/mkmedia/art_item.h"
#include "tools/mkmedia/palette.h"
#include "tools/mkmedia/text.h"

namespace vlm::art {

inline paint::Rgb Col(SDL_Color c) {
  return paint::FromSdl(c);
}

// The canvas as an item; a transparent canvas keys its uncovered pixels with the item's key.
ArtItem ItemFromCanvas(std::string name, const paint::Canvas& canvas, bool transparent,
                       int pattern_width = 0, int pattern_height = 0);

// Paints `text` onto the canvas with its top at y; x is the left edge, centre or right edge.
// Returns the width painted.
int Letter(paint::Canvas& canvas, const std::string& text, const TextStyle& style, int x, int y,
           Align align = Align::Left);

// The largest size from `size` down to `min_size` at which `text` fits `width`.
int FitSize(const std::string& text, TextStyle style, int width, int min_size);

}  // namespace vlm::art
