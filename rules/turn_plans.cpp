#include "rules/turn_plans.h"

namespace vlm {

namespace {

using Visitor = std::function<void(const TurnPlan&, const Match&)>;

void Walk(const Match& node, TurnPlan& steps, bool withDiscards, const Visitor& visit) {
  visit(steps, node);
  if (node.MatchOver) return;
  const int seat = node.CurrentSeat;
  for (int slot = 0; slot < HandSize; ++slot) {
    const Action play{ActionKind::PlaySlot, seat, slot};
    if (node.Check(play) != Refusal::None) continue;
    Match next(node);
    next.Apply(play);
    if (next.AwaitingTarget) continue;  // the enemy is the player's choice: not a duel
    steps.push_back(play);
    // After an ordinary card the hand is locked, so the walk goes on with discards only.
    Walk(next, steps, withDiscards, visit);
    steps.pop_back();
  }
  if (!withDiscards) return;
  for (int slot = 0; slot < HandSize; ++slot) {
    const Action discard{ActionKind::DiscardSlot, seat, slot};
    if (node.Check(discard) != Refusal::None) continue;
    Match next(node);
    next.Apply(discard);
    steps.push_back(discard);
    visit(steps, next);
    steps.pop_back();
  }
}

}  // namespace

void ForEachTurnPlan(const Match& start, bool withDiscards, const Visitor& visit) {
  TurnPlan steps;
  Walk(start, steps, withDiscards, visit);
}

}  // namespace vlm
