#include "rules/catalogue.h"

namespace vlm {

// Name, stone, mana and gold cost, effect code, needs a target, play again, discardable.
const std::array<TCatalogueRow, CatalogueSize> Catalogue{{
    {"Red Mountains", 2, 0, 1, 4, false, false, true},         // 0
    {"Power Stone", 4, 10, 0, 5, false, false, true},          // 1
    {"Griffon", 2, 2, 4, 6, true, false, true},                // 2
    {"Dwarven Wall", 14, 0, 5, 7, false, false, true},         // 3
    {"Lightning", 0, 4, 0, 8, true, false, true},              // 4
    {"Pixie thief", 0, 7, 3, 3, true, false, true},            // 5
    {"Warewolf", 0, 3, 5, 2, true, false, true},               // 6
    {"Shadow Fiend", 0, 3, 10, 1, true, false, true},          // 7
    {"Quick Sand", 3, 5, 0, 9, false, false, true},            // 8
    {"Spectre", 1, 6, 0, 10, true, false, true},               // 9
    {"Barbarian", 0, 0, 4, 11, true, false, true},             // 10
    {"Orc Chief", 0, 0, 5, 12, true, false, true},             // 11
    {"Knight", 0, 0, 8, 13, true, true, true},                 // 12
    {"Ranger", 0, 0, 1, 14, true, false, true},                // 13
    {"Amazons", 3, 0, 4, 15, true, false, true},               // 14
    {"Stone Golem", 4, 2, 0, 16, true, false, true},           // 15
    {"Imp", 0, 0, 2, 17, true, true, true},                    // 16
    {"Moat", 6, 0, 2, 18, false, false, true},                 // 17
    {"Tower", 8, 2, 3, 19, false, false, true},                // 18
    {"Expand borders", 5, 0, 2, 20, false, false, true},       // 19
    {"Ghosts", 0, 6, 3, 21, true, false, true},                // 20
    {"Goblins", 0, 0, 2, 22, true, false, true},               // 21
    {"Sturdy construction", 2, 1, 1, 23, false, false, true},  // 22
    {"Flood", 0, 4, 0, 24, true, false, true},                 // 23
    {"Tome of Magic", 0, 0, 6, 25, false, false, true},        // 24
    {"Tax Collector", 0, 0, 2, 26, false, false, true},        // 25
    {"Undead Army", 0, 3, 0, 27, true, false, true},           // 26
    {"Vampire Lord", 0, 3, 4, 28, true, false, true},          // 27
    {"Crystal Golem", 6, 3, 0, 29, true, false, true},         // 28
    {"Misty Woods", 2, 4, 0, 30, false, false, true},          // 29
    {"Unicorn", 0, 0, 8, 31, true, false, true},               // 30
    {"Magic Arch", 5, 2, 1, 32, false, false, true},           // 31
    {"Shocking Grasp", 0, 6, 0, 33, true, false, true},        // 32
    {"Mage", 0, 5, 3, 34, true, false, true},                  // 33
    {"Earthquake", 2, 5, 0, 35, false, false, true},           // 34
    {"Mana Spring", 5, 0, 0, 36, false, false, true},          // 35
    {"Eden", 0, 0, 0, 37, false, false, true},                 // 36
    {"Alchemy", 5, 1, 0, 38, false, false, true},              // 37
    {"Elven archers", 0, 0, 3, 39, true, false, true},         // 38
    {"Ballista", 0, 0, 6, 40, true, false, true},              // 39
    {"Lava Mountains", 5, 0, 0, 41, false, false, true},       // 40
    {"Grand Arch", 3, 0, 1, 42, false, false, true},           // 41
    {"Ice Mountains", 5, 0, 0, 43, false, false, true},        // 42
    {"Hill Giant", 3, 0, 8, 44, true, false, true},            // 43
    {"Fireball", 0, 5, 0, 45, true, false, true},              // 44
    {"Hell Beast", 0, 5, 2, 46, true, false, true},            // 45
    {"New designs", 5, 3, 4, 47, false, false, true},          // 46
    {"Royal Pillars", 3, 0, 0, 48, false, false, true},        // 47
    {"Caravan", 0, 0, 0, 49, false, true, true},               // 48
    {"Wall Upgrade", 4, 0, 0, 50, false, false, true},         // 49
    {"Gargoyle", 1, 3, 0, 51, true, false, true},              // 50
    {"Stone shortage", 0, 0, 0, 52, false, false, true},       // 51
    {"Pit Lord", 0, 4, 1, 53, false, false, true},             // 52
    {"Dungeon", 8, 0, 0, 54, false, false, true},              // 53
    {"Orb of Fire", 0, 7, 0, 55, true, false, true},           // 54
    {"Treasury", 3, 0, 0, 56, false, false, true},             // 55
    {"Red Dragon", 9, 5, 10, 57, true, false, true},           // 56
    {"Ogre", 7, 0, 8, 58, true, false, true},                  // 57
    {"Zombies", 0, 4, 0, 59, true, false, true},               // 58
    {"Demon Hand", 3, 8, 3, 60, true, false, true},            // 59
    {"Implosion", 0, 3, 0, 61, true, false, true},             // 60
    {"Crypt King", 1, 3, 0, 62, false, false, true},           // 61
    {"Mob", 0, 0, 2, 63, true, false, true},                   // 62
    {"Plague", 0, 0, 0, 64, false, false, false},              // 63
    {"Minotaur", 0, 2, 7, 65, true, false, true},              // 64
    {"Dread Knight", 0, 8, 4, 66, true, false, true},          // 65
}};

int AssignCard(TCard& card, int id) {
  // A card number from outside (a network message) that names no card changes nothing.
  if (id < 0 || id >= CatalogueSize) return 0;
  const TCatalogueRow& row = Catalogue[static_cast<std::size_t>(id)];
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
  for (int id = 0; id < CatalogueSize; ++id) {
    if (Catalogue[static_cast<std::size_t>(id)].EffectCode == effectCode) return id;
  }
  return -1;
}

}  // namespace vlm
