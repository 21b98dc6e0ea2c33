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
  const int c = CurrentSeat;
  const std::int64_t sum = std::int64_t{card.StoneCost} + card.ManaCost + card.GoldCost +
                           Mana[c].Stock + Mana[c].Production + Stone[c].Stock +
                           Stone[c].Production + Gold[c].Stock + Gold[c].Production + SeatCount + 1;
  return static_cast<int>(sum * 6 / 5);
}

void Match::Hit(int seat, int n) {
  Wall[seat].Height -= n;
  if (Wall[seat].Height < 0) {
    Castle[seat].Height += Wall[seat].Height;
    Wall[seat].Height = 0;
  }
}

void Match::ApplyEffect(int code, int luck) {
  const int c = CurrentSeat;
  const int t = TargetSeat;
  const bool odd = luck % 2 != 0;
  const int lastDigit = luck % 10;
  auto everyOther = [&](auto&& change) {
    for (int s = 0; s < SeatCount; ++s) {
      if (s != c) change(s);
    }
  };
  switch (code) {
    case 1:
      Hit(t, 9);
      Mana[t].Stock -= 2;
      break;
    case 2:
      Hit(t, 3);
      Stone[t].Production -= 1;
      break;
    case 3: {
      const int half = Gold[t].Stock / 2;
      Gold[c].Stock += half;
      Gold[t].Stock -= half;
      break;
    }
    case 4:
      Stone[c].Production += 1;
      break;
    case 5:
      Castle[c].Height += 5;
      Wall[c].Height += 7;
      break;
    case 6:
      Castle[t].Height -= 6;
      break;
    case 7:
      Wall[c].Height += 14;
      break;
    case 8:
      Wall[t].Height -= 1;
      Castle[t].Height -= 2;
      break;
    case 9:
      everyOther([&](int s) { Wall[s].Height -= 5; });
      break;
    case 10:
      Hit(t, 3);
      Gold[t].Production -= 1;
      break;
    case 11:
      Hit(t, 6);
      break;
    case 12:
      Hit(t, 4);
      Gold[t].Stock -= 5;
      break;
    case 13:
      Hit(t, 5);
      break;
    case 14:
      Hit(t, 3);
      break;
    case 15:
      Hit(t, 4);
      Player[t].SkipTurn = true;
      break;
    case 16:
      Wall[t].Height -= 3;
      Wall[c].Height += 2;
      break;
    case 17:
      Hit(t, 2);
      break;
    case 18:
      Wall[c].Height += 6;
      break;
    case 19:
      Castle[c].Height += 8;
      Mana[c].Production += 1;
      break;
    case 20:
      Stone[c].Production += 1;
      Gold[c].Production += 1;
      break;
    case 21:
      Hit(t, 5);
      Mana[t].Production -= 1;
      break;
    case 22:
      Hit(c, 3);
      Hit(t, 4);
      break;
    case 23:
      Castle[c].Height += 4;
      break;
    case 24:
      Gold[t].Production -= 1;
      break;
    case 25:
      Mana[c].Production += 2;
      break;
    case 26:
      Gold[c].Production += 1;
      break;
    case 27:
      Wall[t].Height -= 4;
      break;
    case 28:
      Hit(t, odd ? 8 : 5);
      break;
    case 29: {
      const int half = Wall[t].Height / 2;
      Wall[t].Height -= half;
      Wall[c].Height += half;
      break;
    }
    case 30:
      if (lastDigit < 3) Gold[c].Stock += 20;
      break;
    case 31:
      Hit(t, 6);
      Mana[c].Stock += 5;
      break;
    case 32:
      Castle[c].Height += 4;
      Mana[c].Production += 1;
      break;
    case 33:
      Hit(t, 2 * Mana[c].Production);
      break;
    case 34:
      Mana[t].Production -= 1;
      everyOther([&](int s) { Mana[s].Stock -= 3; });
      break;
    case 35:
      for (int s = 0; s < SeatCount; ++s) {
        Castle[s].Height -= 3;
        Wall[s].Height -= 3;
      }
      break;
    case 36:
      Mana[c].Production += 1;
      Mana[c].Stock += 4;
      break;
    case 37:
      Mana[c].Stock += 5;
      Stone[c].Stock += 5;
      Gold[c].Stock += 5;
      break;
    case 38:
      Gold[c].Stock += 5;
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
      Gold[c].Production += 2;
      break;
    case 42:
      Castle[c].Height += 3;
      break;
    case 43:
      Stone[c].Production += 2;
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
      Wall[c].Height += 6;
      Castle[c].Height += 3;
      break;
    case 48:
      Castle[c].Height += 2;
      break;
    case 49:
      Gold[c].Stock += 4;
      break;
    case 50:
      Wall[c].Height += 5;
      break;
    case 51:
      Castle[c].Height += 1;
      Castle[t].Height -= 2;
      break;
    case 52:
      everyOther([&](int s) { Stone[s].Stock -= 3; });
      break;
    case 53:
      for (int s = 0; s < SeatCount; ++s) Hit(s, s == c ? 1 : 3);
      break;
    case 54:
      Wall[c].Height += 4;
      Castle[c].Height += 2;
      break;
    case 55:
      Hit(t, 4);
      Stone[t].Production -= 1;
      break;
    case 56:
      Gold[c].Production += 1;
      break;
    case 57:
      Hit(t, 18);
      Gold[t].Stock -= 10;
      break;
    case 58:
      Wall[c].Height += 8;
      Hit(t, 5);
      break;
    case 59:
      Hit(t, 2);
      Stone[c].Stock += 3;
      break;
    case 60:
      Castle[c].Height += 5;
      Castle[t].Height -= 5;
      break;
    case 61:
      Hit(c, 2);
      Stone[t].Production -= 1;
      break;
    case 62:
      everyOther([&](int s) { Gold[s].Stock -= 2; });
      break;
    case 63:
      Gold[t].Production -= 1;
      break;
    case 64:
      Hit(c, 5);
      break;
    case 65:
      Hit(t, 6);
      Stone[c].Production += 1;
      break;
    case 66:
      Hit(t, 7);
      Mana[t].Production -= 1;
      break;
    default:
      break;
  }
}

void Match::ResolveCard(TCard& card) {
  const int c = CurrentSeat;
  std::array<SeatValues, SeatSlots> before{};
  for (int s = 0; s < SeatCount; ++s) {
    before[s] = {Wall[s].Height, Castle[s].Height, Mana[s], Stone[s], Gold[s]};
  }
  const int luck = LuckValue(card);
  ApplyEffect(card.EffectCode, luck);

  // Costs are paid after the effect, so effects read the stocks unpaid.
  Stone[c].Stock -= card.StoneCost;
  Mana[c].Stock -= card.ManaCost;
  Gold[c].Stock -= card.GoldCost;

  ClampAfterPlay(before, card.EffectCode);
  SettleFallenSeats();

  RefreshPlayable(Player[c], !card.PlayAgain);
  card.SlotEmpty = true;
  Player[c].CardsHeld -= 1;
  events_.ChatLine(CardLine(Player[c].PlayerName, "plays", card.CardName));
  EvaluateMatchEnd();
}

// Upper limits, and a card's effect on a team mate undone (an earthquake still shakes its
// buildings).
void Match::ClampAfterPlay(const std::array<SeatValues, SeatSlots>& before, int code) {
  const int c = CurrentSeat;
  for (int s = 0; s < SeatCount; ++s) {
    if (Wall[s].Height > MaxWall) Wall[s].Height = MaxWall;
    if (Castle[s].Height > MaxCastle) Castle[s].Height = MaxCastle;
    if (BattleType == TBattleType::Team && s != c && Player[s].Team == Player[c].Team) {
      Mana[s] = before[s].mana;
      Stone[s] = before[s].stone;
      Gold[s] = before[s].gold;
      if (code != EarthquakeCode) {
        Wall[s].Height = before[s].wall;
        Castle[s].Height = before[s].castle;
      }
    }
  }
}

// Lower limits, fallen castles and the playing seat's stock limit.
void Match::SettleFallenSeats() {
  const int c = CurrentSeat;
  for (int s = 0; s < SeatCount; ++s) {
    if (Wall[s].Height < 0) Wall[s].Height = 0;
    if (Castle[s].Height <= 0 && !Player[s].Eliminated) {
      EliminateSeat(s, false);
    }
    for (TResource* resource : {&Mana[s], &Stone[s], &Gold[s]}) {
      if (resource->Stock < 0) resource->Stock = 0;
      if (resource->Production < 0) resource->Production = 0;
    }
  }
  for (TResource* resource : {&Mana[c], &Stone[c], &Gold[c]}) {
    if (resource->Stock > MaxStock) resource->Stock = MaxStock;
  }
}

}  // namespace vlm
