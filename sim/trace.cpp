#include "sim/trace.h"

#include "rules/match_snapshot.h"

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

Json StateJson(const Match& match) {
  return StateJson<Json>(TakeSnapshot(match));
}

}  // namespace vlm::sim
