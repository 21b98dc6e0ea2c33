// Every picture the game looks up by name or position, checked once at start-up.
#pragma once

#include <string>

#include "media/media_set.h"

namespace vlm {

// Throws MediaError naming the file and the item when a loaded collection lacks a picture the
// game will ask for later (a board overlay, a dialog background, a card face), so a file that
// decodes cleanly but is incomplete stops start-up instead of ending the game in a match.
// `media_folder` is the folder LoadAll read; the card faces are found by position, so the cards
// collection must hold at least `cardCount` pictures (the size of the rules' catalogue).
void CheckNamedPictures(const MediaSet& media, const std::string& media_folder, int cardCount);

}  // namespace vlm
