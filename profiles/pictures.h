// Pictures and portraits the dialogs look up by name or index; a missing one shows none.
#pragma once

#include <string_view>

#include "media/collection.h"

namespace vlm {

// The picture named `name`, or null when the collection has none (the dialog then shows none).
const MediaItem* FindPicture(const ImageCollection& collection, std::string_view name);
// Draws the picture named `name` at (x, y) on `canvas`; nothing when the collection has none.
void DrawPicture(SDL_Surface* canvas, const ImageCollection& collection, std::string_view name,
                 int x, int y);

// A stored portrait index made usable: an index outside the collection (a roster written with
// larger portrait files, or edited by hand) falls back to portrait 0.
int UsablePortrait(const ImageCollection& portraits, int index);

// Portrait `index` of the collection after UsablePortrait, or null when it is empty.
const MediaItem* PortraitPicture(const ImageCollection& portraits, int index);

}  // namespace vlm
