#include "sim/trace.h"

namespace vlm::sim {

const char* BattleName(BattleKind type) {
  switch (type) {
    case BattleKind::Cycle:
      return "cycle";
    case BattleKind::Team:
      return "team";
    case BattleKind::War:
      break;
  }
  return "war";
}

Json StateJson(const Match& m) {
  Json deckUsed = Json::array();
  for (int id = 0; id < DeckFlagCount; ++id) {
    if (m.DeckUsage[id]) deckUsed.push_back(id);
  }
  Json seats = Json::array();
  for (int s = 0; s < SeatSlots; ++s) {
    Json hand = Json::array();
    for (const Card& card : m.Hand[s]) {
      hand.push_back({{"id", card.CardId}, {"empty", card.SlotEmpty}, {"locked", card.Locked}});
    }
    seats.push_back({{"wall", m.Wall[s].Height},
                     {"castle", m.Castle[s].Height},
                     {"mana", m.Mana[s].Stock},
                     {"stone", m.Stone[s].Stock},
                     {"gold", m.Gold[s].Stock},
                     {"mana_prod", m.Mana[s].Production},
                     {"stone_prod", m.Stone[s].Production},
                     {"gold_prod", m.Gold[s].Production},
                     {"skip", m.Player[s].SkipTurn},
                     {"out", m.Player[s].Eliminated},
                     {"team", m.Player[s].Team},
                     {"held", m.Player[s].CardsHeld},
                     {"hand", hand}});
  }
  return {{"current", m.CurrentSeat}, {"target", m.TargetSeat}, {"round_start", m.RoundStartSeat},
          {"over", m.MatchOver},      {"deck_used", deckUsed},  {"seats", seats}};
}

}  // namespace vlm::sim
