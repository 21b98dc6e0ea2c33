// What every machine's copy of a network match must agree on, as text a failed comparison
// prints: the players, the turn and its result, and every seat's values and hand as the
// snapshot's JSON has them (without the playable marks, which each machine works out itself).
#pragma once

#include <string>

#include "rules/match.h"
#include "rules/match_snapshot.h"
#include "sim/snapshot_json.h"

namespace vlm::net::test {

inline std::string Snapshot(const Match& m) {
  using Json = nlohmann::ordered_json;
  const MatchSnapshot values = TakeSnapshot(m);
  Json seats = Json::array();
  for (int seat = 0; seat < m.SeatCount; ++seat) {
    Json j = {{"name", m.Player[seat].PlayerName}, {"portrait", m.Player[seat].Portrait}};
    j.update(sim::SeatJson<Json>(values.Seats[seat]));
    for (Json& card : j["hand"]) card.erase("locked");
    seats.push_back(std::move(j));
  }
  const Json state = {{"current", m.CurrentSeat},
                      {"over", m.MatchOver},
                      {"winner", m.MatchWinner},
                      {"seats", std::move(seats)}};
  return state.dump();
}

}  // namespace vlm::net::test
