#include <algorithm>
#include <cstdint>
#include <iterator>

#include "rules/catalogue.h"
#include "rules/chat_lines.h"
#include "rules/match.h"

namespace vlm {

namespace {
// The one card whose rule is written here rather than in its steps: on a team, an earthquake
// still shakes a team mate's buildings, where every other card leaves a team mate as it was.
int EarthquakeCode() {
  return Catalogue[card::Earthquake].EffectCode;
}
}  // namespace

// A seat's values before a play, to undo what a card did to a team mate.
struct Match::SeatValues {
  int wall, castle;
  Resource mana, stone, gold;
};

int Match::LuckValue(const Card& card) const {
  const int c = state_.CurrentSeat;
  const std::int64_t sum = std::int64_t{card.StoneCost} + card.ManaCost + card.GoldCost +
                           state_.Mana[c].Stock + state_.Mana[c].Production +
                           state_.Stone[c].Stock + state_.Stone[c].Production +
                           state_.Gold[c].Stock + state_.Gold[c].Production + state_.SeatCount + 1;
  return static_cast<int>(sum * 6 / 5);
}

void Match::Hit(int seat, int n) {
  state_.Wall[seat].Height -= n;
  if (state_.Wall[seat].Height < 0) {
    state_.Castle[seat].Height += state_.Wall[seat].Height;
    state_.Wall[seat].Height = 0;
  }
}

int& Match::SeatValueOf(int seat, SeatValue value) {
  // In the order of SeatValue, picked without a branch: the cards' steps name them in no order
  // the processor could guess.
  int* const of[] = {&state_.Wall[seat].Height,      &state_.Castle[seat].Height,
                     &state_.Mana[seat].Stock,       &state_.Stone[seat].Stock,
                     &state_.Gold[seat].Stock,       &state_.Mana[seat].Production,
                     &state_.Stone[seat].Production, &state_.Gold[seat].Production};
  static_assert(std::size(of) == static_cast<std::size_t>(SeatValue::GoldProduction) + 1);
  const auto index = static_cast<std::size_t>(value);
  return *of[index < std::size(of) ? index : 0];
}

// The card's steps from the catalogue, in order; an unknown code does nothing.
void Match::ApplyEffect(int code, int luck) {
  const int id = CardIdOfEffect(code);
  if (id < 0) return;
  const bool odd = luck % 2 != 0;
  const int lastDigit = luck % 10;
  for (const EffectStep& step : Catalogue[static_cast<std::size_t>(id)].Effect) {
    const bool happens =
        step.chance == EffectChance::Always || (step.chance == EffectChance::LuckOdd && odd) ||
        (step.chance == EffectChance::LastDigitBelow && lastDigit < step.chanceLimit);
    for (int time = 0; happens && time < step.times; ++time) {
      ApplyStep(step, odd ? step.oddAmount : step.amount);
    }
  }
}

void Match::ApplyStep(const EffectStep& step, int amount) {
  const int c = state_.CurrentSeat;
  if (step.op == EffectOp::TakeHalf) {
    const int half = SeatValueOf(state_.TargetSeat, step.value) / 2;
    SeatValueOf(c, step.value) += half;
    SeatValueOf(state_.TargetSeat, step.value) -= half;
    return;
  }
  if (step.scaled) amount *= SeatValueOf(c, step.scale);
  const auto change = [&](int seat) {
    switch (step.op) {
      case EffectOp::Hit:
        Hit(seat, amount);
        break;
      case EffectOp::Add:
        SeatValueOf(seat, step.value) += amount;
        break;
      case EffectOp::Skip:
        state_.Player[seat].SkipTurn = true;
        break;
      case EffectOp::TakeHalf:
        break;
    }
  };
  switch (step.seat) {
    case EffectSeat::Target:
      change(state_.TargetSeat);
      break;
    case EffectSeat::Player:
      change(c);
      break;
    case EffectSeat::EveryOther:
    case EffectSeat::Everyone:
      for (int s = 0; s < state_.SeatCount; ++s) {
        if (s != c || step.seat == EffectSeat::Everyone) change(s);
      }
      break;
  }
}

void Match::ResolveCard(Card& card) {
  const int c = state_.CurrentSeat;
  // Only a Team battle undoes what a card did to a team mate.
  std::array<SeatValues, SeatSlots> before;
  if (state_.BattleType == BattleKind::Team) {
    for (int s = 0; s < state_.SeatCount; ++s) {
      before[s] = {state_.Wall[s].Height, state_.Castle[s].Height, state_.Mana[s], state_.Stone[s],
                   state_.Gold[s]};
    }
  }
  const int luck = LuckValue(card);
  ApplyEffect(card.EffectCode, luck);

  // Costs are paid after the effect, so effects read the stocks unpaid.
  state_.Stone[c].Stock -= card.StoneCost;
  state_.Mana[c].Stock -= card.ManaCost;
  state_.Gold[c].Stock -= card.GoldCost;

  ClampAfterPlay(before, card.EffectCode);
  SettleFallenSeats();

  RefreshPlayable(state_.Player[c], !card.PlayAgain);
  card.SlotEmpty = true;
  state_.Player[c].CardsHeld -= 1;
  if (events_->WantsChatLines())
    events_->ChatLine(CardLine(state_.Player[c].PlayerName, "plays", card.CardName));
  EvaluateMatchEnd();
}

// Upper limits, and a card's effect on a team mate undone (an earthquake still shakes its
// buildings).
void Match::ClampAfterPlay(const std::array<SeatValues, SeatSlots>& before, int code) {
  const int c = state_.CurrentSeat;
  for (int s = 0; s < state_.SeatCount; ++s) {
    if (state_.Wall[s].Height > MaxWall) state_.Wall[s].Height = MaxWall;
    if (state_.Castle[s].Height > MaxCastle) state_.Castle[s].Height = MaxCastle;
    if (state_.BattleType == BattleKind::Team && s != c &&
        state_.Player[s].Team == state_.Player[c].Team) {
      state_.Mana[s] = before[s].mana;
      state_.Stone[s] = before[s].stone;
      state_.Gold[s] = before[s].gold;
      if (code != EarthquakeCode()) {
        state_.Wall[s].Height = before[s].wall;
        state_.Castle[s].Height = before[s].castle;
      }
    }
  }
}

// Lower limits, fallen castles and the playing seat's stock limit.
void Match::SettleFallenSeats() {
  const int c = state_.CurrentSeat;
  const auto atLeastZero = [](Resource& r) {
    r.Stock = std::max(r.Stock, 0);
    r.Production = std::max(r.Production, 0);
  };
  for (int s = 0; s < state_.SeatCount; ++s) {
    state_.Wall[s].Height = std::max(state_.Wall[s].Height, 0);
    if (state_.Castle[s].Height <= 0 && !state_.Player[s].Eliminated) {
      EliminateSeat(s, false);
    }
    atLeastZero(state_.Mana[s]);
    atLeastZero(state_.Stone[s]);
    atLeastZero(state_.Gold[s]);
  }
  state_.Mana[c].Stock = std::min(state_.Mana[c].Stock, MaxStock);
  state_.Stone[c].Stock = std::min(state_.Stone[c].Stock, MaxStock);
  state_.Gold[c].Stock = std::min(state_.Gold[c].Stock, MaxStock);
}

}  // namespace vlm
