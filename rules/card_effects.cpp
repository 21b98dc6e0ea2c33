#include <cstdint>

#include "rules/chat_lines.h"
#include "rules/match.h"

namespace vlm {

namespace {
constexpr int EarthquakeCode = 35;
}  // namespace

// A seat's values before a play, to undo what a card did to a team mate.
struct Match::SeatValues {
  int wall, castle;
  TResource mana, stone, gold;
};

int Match::LuckValue(const TCard& card) const {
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

void Match::ApplyEffect(int code, int luck) {
  const int c = state_.CurrentSeat;
  const int t = state_.TargetSeat;
  const bool odd = luck % 2 != 0;
  const int lastDigit = luck % 10;
  auto everyOther = [&](auto&& change) {
    for (int s = 0; s < state_.SeatCount; ++s) {
      if (s != c) change(s);
    }
  };
  switch (code) {
    case 1:
      Hit(t, 9);
      state_.Mana[t].Stock -= 2;
      break;
    case 2:
      Hit(t, 3);
      state_.Stone[t].Production -= 1;
      break;
    case 3: {
      const int half = state_.Gold[t].Stock / 2;
      state_.Gold[c].Stock += half;
      state_.Gold[t].Stock -= half;
      break;
    }
    case 4:
      state_.Stone[c].Production += 1;
      break;
    case 5:
      state_.Castle[c].Height += 5;
      state_.Wall[c].Height += 7;
      break;
    case 6:
      state_.Castle[t].Height -= 6;
      break;
    case 7:
      state_.Wall[c].Height += 14;
      break;
    case 8:
      state_.Wall[t].Height -= 1;
      state_.Castle[t].Height -= 2;
      break;
    case 9:
      everyOther([&](int s) { state_.Wall[s].Height -= 5; });
      break;
    case 10:
      Hit(t, 3);
      state_.Gold[t].Production -= 1;
      break;
    case 11:
      Hit(t, 6);
      break;
    case 12:
      Hit(t, 4);
      state_.Gold[t].Stock -= 5;
      break;
    case 13:
      Hit(t, 5);
      break;
    case 14:
      Hit(t, 3);
      break;
    case 15:
      Hit(t, 4);
      state_.Player[t].SkipTurn = true;
      break;
    case 16:
      state_.Wall[t].Height -= 3;
      state_.Wall[c].Height += 2;
      break;
    case 17:
      Hit(t, 2);
      break;
    case 18:
      state_.Wall[c].Height += 6;
      break;
    case 19:
      state_.Castle[c].Height += 8;
      state_.Mana[c].Production += 1;
      break;
    case 20:
      state_.Stone[c].Production += 1;
      state_.Gold[c].Production += 1;
      break;
    case 21:
      Hit(t, 5);
      state_.Mana[t].Production -= 1;
      break;
    case 22:
      Hit(c, 3);
      Hit(t, 4);
      break;
    case 23:
      state_.Castle[c].Height += 4;
      break;
    case 24:
      state_.Gold[t].Production -= 1;
      break;
    case 25:
      state_.Mana[c].Production += 2;
      break;
    case 26:
      state_.Gold[c].Production += 1;
      break;
    case 27:
      state_.Wall[t].Height -= 4;
      break;
    case 28:
      Hit(t, odd ? 8 : 5);
      break;
    case 29: {
      const int half = state_.Wall[t].Height / 2;
      state_.Wall[t].Height -= half;
      state_.Wall[c].Height += half;
      break;
    }
    case 30:
      if (lastDigit < 3) state_.Gold[c].Stock += 20;
      break;
    case 31:
      Hit(t, 6);
      state_.Mana[c].Stock += 5;
      break;
    case 32:
      state_.Castle[c].Height += 4;
      state_.Mana[c].Production += 1;
      break;
    case 33:
      Hit(t, 2 * state_.Mana[c].Production);
      break;
    case 34:
      state_.Mana[t].Production -= 1;
      everyOther([&](int s) { state_.Mana[s].Stock -= 3; });
      break;
    case 35:
      for (int s = 0; s < state_.SeatCount; ++s) {
        state_.Castle[s].Height -= 3;
        state_.Wall[s].Height -= 3;
      }
      break;
    case 36:
      state_.Mana[c].Production += 1;
      state_.Mana[c].Stock += 4;
      break;
    case 37:
      state_.Mana[c].Stock += 5;
      state_.Stone[c].Stock += 5;
      state_.Gold[c].Stock += 5;
      break;
    case 38:
      state_.Gold[c].Stock += 5;
      break;
    case 39:
      for (int volley = 0; volley < 3; ++volley) {
        if (lastDigit < 8) Hit(t, odd ? 2 : 1);
      }
      break;
    case 40:
      for (int shot = 0; shot < 2; ++shot) {
        if (lastDigit < 6) Hit(t, odd ? 4 : 3);
      }
      break;
    case 41:
      state_.Gold[c].Production += 2;
      break;
    case 42:
      state_.Castle[c].Height += 3;
      break;
    case 43:
      state_.Stone[c].Production += 2;
      break;
    case 44:
      Hit(t, 10);
      break;
    case 45:
      Hit(t, 7);
      break;
    case 46:
      Hit(t, 8);
      if (odd) Hit(c, 5);
      break;
    case 47:
      state_.Wall[c].Height += 6;
      state_.Castle[c].Height += 3;
      break;
    case 48:
      state_.Castle[c].Height += 2;
      break;
    case 49:
      state_.Gold[c].Stock += 4;
      break;
    case 50:
      state_.Wall[c].Height += 5;
      break;
    case 51:
      state_.Castle[c].Height += 1;
      state_.Castle[t].Height -= 2;
      break;
    case 52:
      everyOther([&](int s) { state_.Stone[s].Stock -= 3; });
      break;
    case 53:
      for (int s = 0; s < state_.SeatCount; ++s) Hit(s, s == c ? 1 : 3);
      break;
    case 54:
      state_.Wall[c].Height += 4;
      state_.Castle[c].Height += 2;
      break;
    case 55:
      Hit(t, 4);
      state_.Stone[t].Production -= 1;
      break;
    case 56:
      state_.Gold[c].Production += 1;
      break;
    case 57:
      Hit(t, 18);
      state_.Gold[t].Stock -= 10;
      break;
    case 58:
      state_.Wall[c].Height += 8;
      Hit(t, 5);
      break;
    case 59:
      Hit(t, 2);
      state_.Stone[c].Stock += 3;
      break;
    case 60:
      state_.Castle[c].Height += 5;
      state_.Castle[t].Height -= 5;
      break;
    case 61:
      Hit(c, 2);
      state_.Stone[t].Production -= 1;
      break;
    case 62:
      everyOther([&](int s) { state_.Gold[s].Stock -= 2; });
      break;
    case 63:
      state_.Gold[t].Production -= 1;
      break;
    case 64:
      Hit(c, 5);
      break;
    case 65:
      Hit(t, 6);
      state_.Stone[c].Production += 1;
      break;
    case 66:
      Hit(t, 7);
      state_.Mana[t].Production -= 1;
      break;
    default:
      break;
  }
}

void Match::ResolveCard(TCard& card) {
  const int c = state_.CurrentSeat;
  std::array<SeatValues, SeatSlots> before{};
  for (int s = 0; s < state_.SeatCount; ++s) {
    before[s] = {state_.Wall[s].Height, state_.Castle[s].Height, state_.Mana[s], state_.Stone[s],
                 state_.Gold[s]};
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
  events_.ChatLine(CardLine(state_.Player[c].PlayerName, "plays", card.CardName));
  EvaluateMatchEnd();
}

// Upper limits, and a card's effect on a team mate undone (an earthquake still shakes its
// buildings).
void Match::ClampAfterPlay(const std::array<SeatValues, SeatSlots>& before, int code) {
  const int c = state_.CurrentSeat;
  for (int s = 0; s < state_.SeatCount; ++s) {
    if (state_.Wall[s].Height > MaxWall) state_.Wall[s].Height = MaxWall;
    if (state_.Castle[s].Height > MaxCastle) state_.Castle[s].Height = MaxCastle;
    if (state_.BattleType == TBattleType::Team && s != c &&
        state_.Player[s].Team == state_.Player[c].Team) {
      state_.Mana[s] = before[s].mana;
      state_.Stone[s] = before[s].stone;
      state_.Gold[s] = before[s].gold;
      if (code != EarthquakeCode) {
        state_.Wall[s].Height = before[s].wall;
        state_.Castle[s].Height = before[s].castle;
      }
    }
  }
}

// Lower limits, fallen castles and the playing seat's stock limit.
void Match::SettleFallenSeats() {
  const int c = state_.CurrentSeat;
  for (int s = 0; s < state_.SeatCount; ++s) {
    if (state_.Wall[s].Height < 0) state_.Wall[s].Height = 0;
    if (state_.Castle[s].Height <= 0 && !state_.Player[s].Eliminated) {
      EliminateSeat(s, false);
    }
    for (TResource* resource : {&state_.Mana[s], &state_.Stone[s], &state_.Gold[s]}) {
      if (resource->Stock < 0) resource->Stock = 0;
      if (resource->Production < 0) resource->Production = 0;
    }
  }
  for (TResource* resource : {&state_.Mana[c], &state_.Stone[c], &state_.Gold[c]}) {
    if (resource->Stock > MaxStock) resource->Stock = MaxStock;
  }
}

}  // namespace vlm
