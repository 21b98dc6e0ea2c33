// The card faces of cards.dat: one picture per card, in CardId order, all of one size.
#pragma once

#include <string_view>

#include "tools/mkmedia/art_item.h"

namespace vlm::art {

// What a card's illustration shows.
enum class CardKind { Attack, Wall, Castle, Production, Theft, Magic };

// 66 faces of kCardWidth x kCardHeight (art_board.h), item i showing the card with CardId i:
// its name, its costs, an illustration of its kind and a short text of what it does.
ArtList DrawCardFaces();

// The text a card face gives for the card with CardId `id` (0..65), and its kind.
std::string_view CardEffectText(int id);
CardKind CardKindOf(int id);

}  // namespace vlm::art
