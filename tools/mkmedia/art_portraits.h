// The portraits the media builder writes into ps.dat (small) and pb.dat (big).
#pragma once

#include "tools/mkmedia/art_item.h"

namespace vlm::art {

// The eight built-in portraits first (the very pictures the game holds), then the builder's
// extra characters, in the same order for both sizes: 50 x 50, or 100 x 150 when `big`.
ArtList DrawPortraitItems(bool big);

}  // namespace vlm::art
