// The fixed table of the game's 66 cards.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "rules/gtypes.h"

namespace vlm {

struct TCatalogueRow {
  std::string_view CardName;
  std::int32_t StoneCost;
  std::int32_t ManaCost;
  std::int32_t GoldCost;
  std::uint8_t EffectCode;
  bool NeedsTarget;
  bool PlayAgain;
  bool Discardable;
};

// Row i is the card with CardId i (and picture i of the card collection).
extern const std::array<TCatalogueRow, CatalogueSize> Catalogue;

// Makes the slot hold catalogue card `id`: copies the costs, name, effect and flags and sets
// CardId. SlotEmpty, Locked and Visible are left alone. Returns the card's EffectCode.
int AssignCard(TCard& card, int id);

// CardId of the card whose effect has this code (1..66).
int CardIdOfEffect(int effectCode);

}  // namespace vlm
