// The pictures drawn by the card, board and portrait painters (art_cards, art_board,
// art_portraits). Until a painter's file exists, standin_art.cpp provides simple stand-ins.
#pragma once

#include "tools/mkmedia/art_item.h"

#if __has_include("tools/mkmedia/art_cards.h")
#include "tools/mkmedia/art_cards.h"
#else
namespace vlm::art {
ArtList DrawCardFaces();  // 66 faces in CardId order, one size
}
#endif

#if __has_include("tools/mkmedia/art_board.h")
#include "tools/mkmedia/art_board.h"
#else
namespace vlm::art {
ArtList DrawBoardPieces();  // the board pieces of IL_Misc, the shade named "shade" among them
}
#endif

#if __has_include("tools/mkmedia/art_portraits.h")
#include "tools/mkmedia/art_portraits.h"
#else
namespace vlm::art {
ArtList DrawPortraitItems(bool big);  // every portrait, the eight built-in ones first
}
#endif
