// The fixed table of the game's 66 cards.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "rules/card_effect.h"
#include "rules/gtypes.h"

namespace vlm {

// CardIds by card, for the rules that name cards.
namespace card {
inline constexpr int RedMountains = 0;
inline constexpr int PowerStone = 1;
inline constexpr int Griffon = 2;
inline constexpr int DwarvenWall = 3;
inline constexpr int Lightning = 4;
inline constexpr int PixieThief = 5;
inline constexpr int Warewolf = 6;
inline constexpr int ShadowFiend = 7;
inline constexpr int QuickSand = 8;
inline constexpr int Spectre = 9;
inline constexpr int Barbarian = 10;
inline constexpr int OrcChief = 11;
inline constexpr int Knight = 12;
inline constexpr int Ranger = 13;
inline constexpr int Amazons = 14;
inline constexpr int StoneGolem = 15;
inline constexpr int Imp = 16;
inline constexpr int Moat = 17;
inline constexpr int Tower = 18;
inline constexpr int ExpandBorders = 19;
inline constexpr int Ghosts = 20;
inline constexpr int Goblins = 21;
inline constexpr int SturdyConstruction = 22;
inline constexpr int Flood = 23;
inline constexpr int TomeOfMagic = 24;
inline constexpr int TaxCollector = 25;
inline constexpr int UndeadArmy = 26;
inline constexpr int VampireLord = 27;
inline constexpr int CrystalGolem = 28;
inline constexpr int MistyWoods = 29;
inline constexpr int Unicorn = 30;
inline constexpr int MagicArch = 31;
inline constexpr int ShockingGrasp = 32;
inline constexpr int Mage = 33;
inline constexpr int Earthquake = 34;
inline constexpr int ManaSpring = 35;
inline constexpr int Eden = 36;
inline constexpr int Alchemy = 37;
inline constexpr int ElvenArchers = 38;
inline constexpr int Ballista = 39;
inline constexpr int LavaMountains = 40;
inline constexpr int GrandArch = 41;
inline constexpr int IceMountains = 42;
inline constexpr int HillGiant = 43;
inline constexpr int Fireball = 44;
inline constexpr int HellBeast = 45;
inline constexpr int NewDesigns = 46;
inline constexpr int RoyalPillars = 47;
inline constexpr int Caravan = 48;
inline constexpr int WallUpgrade = 49;
inline constexpr int Gargoyle = 50;
inline constexpr int StoneShortage = 51;
inline constexpr int PitLord = 52;
inline constexpr int Dungeon = 53;
inline constexpr int OrbOfFire = 54;
inline constexpr int Treasury = 55;
inline constexpr int RedDragon = 56;
inline constexpr int Ogre = 57;
inline constexpr int Zombies = 58;
inline constexpr int DemonHand = 59;
inline constexpr int Implosion = 60;
inline constexpr int CryptKing = 61;
inline constexpr int Mob = 62;
inline constexpr int Plague = 63;
inline constexpr int Minotaur = 64;
inline constexpr int DreadKnight = 65;
}  // namespace card

struct CatalogueRow {
  std::string_view CardName;
  std::int32_t StoneCost;
  std::int32_t ManaCost;
  std::int32_t GoldCost;
  std::uint8_t EffectCode;
  bool NeedsTarget;
  bool PlayAgain;
  bool Discardable;
  // What playing it does (Match::ApplyEffect); the effect code names the same card.
  CardEffect Effect;
};

// Row i is the card with CardId i (and picture i of the card collection).
extern const std::array<CatalogueRow, CatalogueSize> Catalogue;

// Makes the slot hold catalogue card `id`: copies the costs, name, effect and flags and sets
// CardId. SlotEmpty and Locked are left alone. Returns the card's EffectCode, or 0
// (and changes nothing) when `id` names no card.
int AssignCard(Card& card, int id);

// CardId of the card whose effect has this code (1..66), or -1 for any other code.
int CardIdOfEffect(int effectCode);

}  // namespace vlm
