#include "rules/catalogue.h"

namespace vlm {

using namespace effect;
using enum EffectSeat;
using enum SeatValue;

// Name, stone, mana and gold cost, effect code, needs a target, play again, discardable (each row
// ends with its CardId), and below it the steps of its effect.
// clang-format off
constexpr std::array<CatalogueRow, CatalogueSize> Catalogue{{
    {"Red Mountains", 2, 0, 1, 4, false, false, true,  // 0
     {Add(Player, StoneProduction, 1)}},
    {"Power Stone", 4, 10, 0, 5, false, false, true,  // 1
     {Add(Player, Castle, 5), Add(Player, Wall, 7)}},
    {"Griffon", 2, 2, 4, 6, true, false, true,  // 2
     {Add(Target, Castle, -6)}},
    {"Dwarven Wall", 14, 0, 5, 7, false, false, true,  // 3
     {Add(Player, Wall, 14)}},
    {"Lightning", 0, 4, 0, 8, true, false, true,  // 4
     {Add(Target, Wall, -1), Add(Target, Castle, -2)}},
    {"Pixie thief", 0, 7, 3, 3, true, false, true,  // 5
     {TakeHalf(Gold)}},
    {"Warewolf", 0, 3, 5, 2, true, false, true,  // 6
     {Hit(Target, 3), Add(Target, StoneProduction, -1)}},
    {"Shadow Fiend", 0, 3, 10, 1, true, false, true,  // 7
     {Hit(Target, 9), Add(Target, Mana, -2)}},
    {"Quick Sand", 3, 5, 0, 9, false, false, true,  // 8
     {Add(EveryOther, Wall, -5)}},
    {"Spectre", 1, 6, 0, 10, true, false, true,  // 9
     {Hit(Target, 3), Add(Target, GoldProduction, -1)}},
    {"Barbarian", 0, 0, 4, 11, true, false, true,  // 10
     {Hit(Target, 6)}},
    {"Orc Chief", 0, 0, 5, 12, true, false, true,  // 11
     {Hit(Target, 4), Add(Target, Gold, -5)}},
    {"Knight", 0, 0, 8, 13, true, true, true,  // 12
     {Hit(Target, 5)}},
    {"Ranger", 0, 0, 1, 14, true, false, true,  // 13
     {Hit(Target, 3)}},
    {"Amazons", 3, 0, 4, 15, true, false, true,  // 14
     {Hit(Target, 4), Skip(Target)}},
    {"Stone Golem", 4, 2, 0, 16, true, false, true,  // 15
     {Add(Target, Wall, -3), Add(Player, Wall, 2)}},
    {"Imp", 0, 0, 2, 17, true, true, true,  // 16
     {Hit(Target, 2)}},
    {"Moat", 6, 0, 2, 18, false, false, true,  // 17
     {Add(Player, Wall, 6)}},
    {"Tower", 8, 2, 3, 19, false, false, true,  // 18
     {Add(Player, Castle, 8), Add(Player, ManaProduction, 1)}},
    {"Expand borders", 5, 0, 2, 20, false, false, true,  // 19
     {Add(Player, StoneProduction, 1), Add(Player, GoldProduction, 1)}},
    {"Ghosts", 0, 6, 3, 21, true, false, true,  // 20
     {Hit(Target, 5), Add(Target, ManaProduction, -1)}},
    {"Goblins", 0, 0, 2, 22, true, false, true,  // 21
     {Hit(Player, 3), Hit(Target, 4)}},
    {"Sturdy construction", 2, 1, 1, 23, false, false, true,  // 22
     {Add(Player, Castle, 4)}},
    {"Flood", 0, 4, 0, 24, true, false, true,  // 23
     {Add(Target, GoldProduction, -1)}},
    {"Tome of Magic", 0, 0, 6, 25, false, false, true,  // 24
     {Add(Player, ManaProduction, 2)}},
    {"Tax Collector", 0, 0, 2, 26, false, false, true,  // 25
     {Add(Player, GoldProduction, 1)}},
    {"Undead Army", 0, 3, 0, 27, true, false, true,  // 26
     {Add(Target, Wall, -4)}},
    {"Vampire Lord", 0, 3, 4, 28, true, false, true,  // 27
     {HitByLuck(Target, 5, 8)}},
    {"Crystal Golem", 6, 3, 0, 29, true, false, true,  // 28
     {TakeHalf(Wall)}},
    {"Misty Woods", 2, 4, 0, 30, false, false, true,  // 29
     {IfLastDigitBelow(3, Add(Player, Gold, 20))}},
    {"Unicorn", 0, 0, 8, 31, true, false, true,  // 30
     {Hit(Target, 6), Add(Player, Mana, 5)}},
    {"Magic Arch", 5, 2, 1, 32, false, false, true,  // 31
     {Add(Player, Castle, 4), Add(Player, ManaProduction, 1)}},
    {"Shocking Grasp", 0, 6, 0, 33, true, false, true,  // 32
     {HitTimes(Target, 2, ManaProduction)}},
    {"Mage", 0, 5, 3, 34, true, false, true,  // 33
     {Add(Target, ManaProduction, -1), Add(EveryOther, Mana, -3)}},
    {"Earthquake", 2, 5, 0, 35, false, false, true,  // 34
     {Add(Everyone, Castle, -3), Add(Everyone, Wall, -3)}},
    {"Mana Spring", 5, 0, 0, 36, false, false, true,  // 35
     {Add(Player, ManaProduction, 1), Add(Player, Mana, 4)}},
    {"Eden", 0, 0, 0, 37, false, false, true,  // 36
     {Add(Player, Mana, 5), Add(Player, Stone, 5), Add(Player, Gold, 5)}},
    {"Alchemy", 5, 1, 0, 38, false, false, true,  // 37
     {Add(Player, Gold, 5)}},
    {"Elven archers", 0, 0, 3, 39, true, false, true,  // 38
     {Repeat(3, IfLastDigitBelow(8, HitByLuck(Target, 1, 2)))}},
    {"Ballista", 0, 0, 6, 40, true, false, true,  // 39
     {Repeat(2, IfLastDigitBelow(6, HitByLuck(Target, 3, 4)))}},
    {"Lava Mountains", 5, 0, 0, 41, false, false, true,  // 40
     {Add(Player, GoldProduction, 2)}},
    {"Grand Arch", 3, 0, 1, 42, false, false, true,  // 41
     {Add(Player, Castle, 3)}},
    {"Ice Mountains", 5, 0, 0, 43, false, false, true,  // 42
     {Add(Player, StoneProduction, 2)}},
    {"Hill Giant", 3, 0, 8, 44, true, false, true,  // 43
     {Hit(Target, 10)}},
    {"Fireball", 0, 5, 0, 45, true, false, true,  // 44
     {Hit(Target, 7)}},
    {"Hell Beast", 0, 5, 2, 46, true, false, true,  // 45
     {Hit(Target, 8), IfOdd(Hit(Player, 5))}},
    {"New designs", 5, 3, 4, 47, false, false, true,  // 46
     {Add(Player, Wall, 6), Add(Player, Castle, 3)}},
    {"Royal Pillars", 3, 0, 0, 48, false, false, true,  // 47
     {Add(Player, Castle, 2)}},
    {"Caravan", 0, 0, 0, 49, false, true, true,  // 48
     {Add(Player, Gold, 4)}},
    {"Wall Upgrade", 4, 0, 0, 50, false, false, true,  // 49
     {Add(Player, Wall, 5)}},
    {"Gargoyle", 1, 3, 0, 51, true, false, true,  // 50
     {Add(Player, Castle, 1), Add(Target, Castle, -2)}},
    {"Stone shortage", 0, 0, 0, 52, false, false, true,  // 51
     {Add(EveryOther, Stone, -3)}},
    {"Pit Lord", 0, 4, 1, 53, false, false, true,  // 52
     {Hit(Player, 1), Hit(EveryOther, 3)}},
    {"Dungeon", 8, 0, 0, 54, false, false, true,  // 53
     {Add(Player, Wall, 4), Add(Player, Castle, 2)}},
    {"Orb of Fire", 0, 7, 0, 55, true, false, true,  // 54
     {Hit(Target, 4), Add(Target, StoneProduction, -1)}},
    {"Treasury", 3, 0, 0, 56, false, false, true,  // 55
     {Add(Player, GoldProduction, 1)}},
    {"Red Dragon", 9, 5, 10, 57, true, false, true,  // 56
     {Hit(Target, 18), Add(Target, Gold, -10)}},
    {"Ogre", 7, 0, 8, 58, true, false, true,  // 57
     {Add(Player, Wall, 8), Hit(Target, 5)}},
    {"Zombies", 0, 4, 0, 59, true, false, true,  // 58
     {Hit(Target, 2), Add(Player, Stone, 3)}},
    {"Demon Hand", 3, 8, 3, 60, true, false, true,  // 59
     {Add(Player, Castle, 5), Add(Target, Castle, -5)}},
    {"Implosion", 0, 3, 0, 61, true, false, true,  // 60
     {Hit(Player, 2), Add(Target, StoneProduction, -1)}},
    {"Crypt King", 1, 3, 0, 62, false, false, true,  // 61
     {Add(EveryOther, Gold, -2)}},
    {"Mob", 0, 0, 2, 63, true, false, true,  // 62
     {Add(Target, GoldProduction, -1)}},
    {"Plague", 0, 0, 0, 64, false, false, false,  // 63
     {Hit(Player, 5)}},
    {"Minotaur", 0, 2, 7, 65, true, false, true,  // 64
     {Hit(Target, 6), Add(Player, StoneProduction, 1)}},
    {"Dread Knight", 0, 8, 4, 66, true, false, true,  // 65
     {Hit(Target, 7), Add(Target, ManaProduction, -1)}},
}};
// clang-format on

int AssignCard(Card& card, int id) {
  // A card number from outside (a network message) that names no card changes nothing.
  if (id < 0 || id >= CatalogueSize) return 0;
  const CatalogueRow& row = Catalogue[static_cast<std::size_t>(id)];
  card.StoneCost = row.StoneCost;
  card.ManaCost = row.ManaCost;
  card.GoldCost = row.GoldCost;
  card.CardName = row.CardName;
  card.NeedsTarget = row.NeedsTarget;
  card.EffectCode = row.EffectCode;
  card.PlayAgain = row.PlayAgain;
  card.Discardable = row.Discardable;
  card.CardId = id;
  return card.EffectCode;
}

int CardIdOfEffect(int effectCode) {
  // Every play looks its card up by the code, so the rows are indexed once.
  static const std::array<int, 256> byCode = [] {
    std::array<int, 256> index;
    index.fill(-1);
    for (int id = CatalogueSize - 1; id >= 0; --id) {
      index[Catalogue[static_cast<std::size_t>(id)].EffectCode] = id;
    }
    return index;
  }();
  if (effectCode < 0 || effectCode >= static_cast<int>(byCode.size())) return -1;
  return byCode[static_cast<std::size_t>(effectCode)];
}

}  // namespace vlm
