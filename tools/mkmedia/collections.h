// Putting the pictures together into the game's collection files.
#pragma once

#include <string>

#include "media/container.h"
#include "tools/mkmedia/art_item.h"

namespace vlm::art {

// The stored form of a picture: transparent pictures are flattened so that every pixel is
// either opaque or exactly the key colour, then encoded as the item asks (PNG, or JPEG for the
// screen backgrounds) and kept as the game's packed pixels of that picture: the pixels are the
// ones the encoded picture gives, and the game reads them without decoding anything.
StoredItem Store(const ArtItem& item);

// Moves the item named `name` to `index` (the game finds the card shade by position).
void PlaceAt(ArtList& items, const std::string& name, std::size_t index);

// Draws every collection and writes cards.dat, back.dat, misc.dat, units.dat, help.dat,
// pb.dat, ps.dat and btns.dat into `folder` (created if missing). Throws on failure.
void WriteAllCollections(const std::string& folder);

}  // namespace vlm::art
