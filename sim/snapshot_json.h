// A match snapshot as JSON: the turn and every seat's values and hand, one form for the
// simulator's trace, the driver's dump and the network tests. Works with nlohmann's ordered
// objects (the trace keeps this order) and its plain ones (sorted by key).
#pragma once

#include <nlohmann/json.hpp>

#include "rules/match_snapshot.h"

namespace vlm::sim {

// wall, castle, the stocks and productions, skip, out, team, held and the hand's cards (id,
// empty, locked).
template <class Json>
Json SeatJson(const SeatSnapshot& seat) {
  Json hand = Json::array();
  for (const CardSnapshot& card : seat.Hand)
    hand.push_back({{"id", card.CardId}, {"empty", card.Empty}, {"locked", card.Locked}});
  return {{"wall", seat.Wall},
          {"castle", seat.Castle},
          {"mana", seat.Mana.Stock},
          {"stone", seat.Stone.Stock},
          {"gold", seat.Gold.Stock},
          {"mana_prod", seat.Mana.Production},
          {"stone_prod", seat.Stone.Production},
          {"gold_prod", seat.Gold.Production},
          {"skip", seat.SkipTurn},
          {"out", seat.Eliminated},
          {"team", seat.Team},
          {"held", seat.CardsHeld},
          {"hand", std::move(hand)}};
}

// The turn (current, target, round_start, over), the cards dealt so far and all four seats.
template <class Json>
Json StateJson(const MatchSnapshot& snapshot) {
  Json deckUsed = Json::array();
  for (int id = 0; id < CatalogueSize; ++id)
    if (snapshot.DeckUsage[id]) deckUsed.push_back(id);
  Json seats = Json::array();
  for (const SeatSnapshot& seat : snapshot.Seats) seats.push_back(SeatJson<Json>(seat));
  return {{"current", snapshot.CurrentSeat},        {"target", snapshot.TargetSeat},
          {"round_start", snapshot.RoundStartSeat}, {"over", snapshot.MatchOver},
          {"deck_used", std::move(deckUsed)},       {"seats", std::move(seats)}};
}

}  // namespace vlm::sim
