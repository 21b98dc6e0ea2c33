// What a card does, as data: a short list of steps from a small set of operations, carried out
// in order when the card is played (Match::ApplyEffect). The catalogue gives every card its list.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace vlm {

// The operations a step can make.
enum class EffectOp : std::uint8_t {
  Hit,       // damage: the wall takes it first, what is left goes to the castle
  Add,       // adds the amount (negative: takes it away) to one value, with no limit yet
  TakeHalf,  // the player takes half (rounded down) of the target's value and adds it to its own
  Skip,      // the seat misses its next turn
};

// Whose values a step changes.
enum class EffectSeat : std::uint8_t {
  Target,      // the seat the card was aimed at
  Player,      // the seat that plays the card
  EveryOther,  // every seat but the player's, fallen seats included
  Everyone,    // every seat, the player's included
};

// The values a step can change or read.
enum class SeatValue : std::uint8_t {
  Wall,
  Castle,
  Mana,
  Stone,
  Gold,
  ManaProduction,
  StoneProduction,
  GoldProduction,
};

// Whether a step happens, decided by the play's luck value (Match::LuckValue).
enum class EffectChance : std::uint8_t {
  Always,
  LuckOdd,         // only when the luck value is odd
  LastDigitBelow,  // only when the luck value's last digit is below `chanceLimit`
};

struct EffectStep {
  EffectOp op = EffectOp::Add;
  EffectSeat seat = EffectSeat::Target;
  SeatValue value = SeatValue::Wall;  // Add and TakeHalf: the value changed
  int amount = 0;                     // Hit and Add
  int oddAmount = 0;                  // the amount instead when the luck value is odd
  EffectChance chance = EffectChance::Always;
  int chanceLimit = 0;
  int times = 1;  // the step repeated, each time with the same chance
  // Hit: the amount is multiplied by this value of the player's seat, when `scaled`.
  bool scaled = false;
  SeatValue scale = SeatValue::Wall;
};

// The steps of one card, at most kMaxEffectSteps.
inline constexpr int kMaxEffectSteps = 3;
struct CardEffect {
  std::array<EffectStep, kMaxEffectSteps> steps{};
  int count = 0;

  constexpr CardEffect() = default;
  constexpr CardEffect(std::initializer_list<EffectStep> list) {
    // The catalogue is a constant, so a card with too many steps stops the build here.
    if (list.size() > steps.size()) throw "a card has more than kMaxEffectSteps steps";
    for (const EffectStep& step : list) steps[static_cast<std::size_t>(count++)] = step;
  }
  constexpr const EffectStep* begin() const { return steps.data(); }
  constexpr const EffectStep* end() const { return steps.data() + count; }
};

// The steps as the catalogue writes them.
namespace effect {

constexpr EffectStep Hit(EffectSeat seat, int amount) {
  return {.op = EffectOp::Hit, .seat = seat, .amount = amount, .oddAmount = amount};
}
constexpr EffectStep Add(EffectSeat seat, SeatValue value, int amount) {
  return {.op = EffectOp::Add, .seat = seat, .value = value, .amount = amount, .oddAmount = amount};
}
constexpr EffectStep TakeHalf(SeatValue value) {
  return {.op = EffectOp::TakeHalf, .seat = EffectSeat::Target, .value = value};
}
constexpr EffectStep Skip(EffectSeat seat) {
  return {.op = EffectOp::Skip, .seat = seat};
}

// A hit of `even` on an even luck value and `odd` on an odd one.
constexpr EffectStep HitByLuck(EffectSeat seat, int even, int odd) {
  EffectStep step = Hit(seat, even);
  step.oddAmount = odd;
  return step;
}
// A hit of `amount` times the player's `value`.
constexpr EffectStep HitTimes(EffectSeat seat, int amount, SeatValue value) {
  EffectStep step = Hit(seat, amount);
  step.scaled = true;
  step.scale = value;
  return step;
}
// The step only on an odd luck value.
constexpr EffectStep IfOdd(EffectStep step) {
  step.chance = EffectChance::LuckOdd;
  return step;
}
// The step only when the luck value's last digit is below `limit`.
constexpr EffectStep IfLastDigitBelow(int limit, EffectStep step) {
  step.chance = EffectChance::LastDigitBelow;
  step.chanceLimit = limit;
  return step;
}
// The step `times` times.
constexpr EffectStep Repeat(int times, EffectStep step) {
  step.times = times;
  return step;
}

}  // namespace effect
}  // namespace vlm
