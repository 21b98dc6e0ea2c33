// The classic computer against a model of its rules written plainly, rule by rule and slot by
// slot, on many thousands of positions: the computer's table and its one pass over the hand
// must choose exactly what the plain rules choose.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "tests/rules/match_fixture.h"

namespace vlm::test {
namespace {

using namespace card;

// The position the model reads: seat 1 is the computer, seat 0 its enemy.
struct Seen {
  const MatchState& m;
  int ownWall() const { return m.Wall[1].Height; }
  int ownCastle() const { return m.Castle[1].Height; }
  int enemyWall() const { return m.Wall[0].Height; }
  int enemyGold() const { return m.Gold[0].Stock; }
  bool eligible(int slot) const { return !m.Hand[1][slot].SlotEmpty && !m.Hand[1][slot].Locked; }
  int card(int slot) const { return m.Hand[1][slot].CardId; }
};

using When = std::function<bool(const Seen&)>;
struct ModelRule {
  int card;
  When when;
};
using Rules = std::vector<ModelRule>;

const When always = [](const Seen&) { return true; };

const std::vector<Rules>& ModelTiers() {
  static const std::vector<Rules> tiers = {
      {{Plague, [](const Seen& s) { return s.ownWall() >= 15 && s.ownCastle() >= 15; }},
       {Earthquake, [](const Seen& s) { return s.ownWall() >= 10 && s.ownCastle() >= 15; }},
       {QuickSand, [](const Seen& s) { return s.enemyWall() >= 5; }},
       {PitLord, [](const Seen& s) { return s.ownCastle() >= 10; }},
       {CryptKing,
        [](const Seen& s) { return s.m.Stone[1].Stock >= 10 && s.m.Mana[1].Stock >= 20; }}},
      {{Imp, always},
       {Ranger, always},
       {Goblins, [](const Seen& s) { return s.ownWall() >= 10 && s.ownCastle() >= 15; }},
       {PixieThief, [](const Seen& s) { return s.enemyGold() >= 20; }},
       {Alchemy, [](const Seen& s) { return s.m.Gold[1].Stock <= 5 && s.m.Stone[1].Stock >= 15; }},
       {MistyWoods, always},
       {StoneShortage, always}},
      {{ShockingGrasp, [](const Seen& s) { return s.m.Mana[1].Production >= 2; }},
       {OrcChief, always},
       {ElvenArchers, always},
       {Ballista, always},
       {Lightning, always},
       {Zombies, always},
       {UndeadArmy, [](const Seen& s) { return s.enemyWall() >= 4; }},
       {Gargoyle, always},
       {PixieThief, [](const Seen& s) { return s.enemyGold() >= 30; }}},
      {{ShockingGrasp, [](const Seen& s) { return s.m.Mana[1].Production >= 3; }},
       {Unicorn, always},
       {Eden, always},
       {Fireball, always},
       {Amazons, always},
       {VampireLord, always},
       {Griffon, always},
       {Barbarian, always},
       {HellBeast, [](const Seen& s) { return s.ownCastle() > 20 || s.ownWall() > 20; }},
       {Knight, always},
       {PixieThief, [](const Seen& s) { return s.enemyGold() >= 40; }}},
      {{CrystalGolem, [](const Seen& s) { return s.enemyWall() >= 8; }},
       {DemonHand, always},
       {RedDragon, always},
       {Ogre, always},
       {HillGiant, always},
       {ShadowFiend, always},
       {PixieThief, [](const Seen& s) { return s.enemyGold() >= 50; }}},
      {{CrystalGolem, [](const Seen& s) { return s.enemyWall() >= 12; }},
       {OrbOfFire, always},
       {Spectre, always},
       {Warewolf, always},
       {Ghosts, always},
       {Mage, always},
       {Flood, always},
       {Mob, always},
       {Implosion, [](const Seen& s) { return s.ownCastle() >= 10 && s.ownWall() >= 5; }}},
      {{CrystalGolem, [](const Seen& s) { return s.enemyWall() >= 16; }},
       {Treasury, always},
       {ManaSpring, always},
       {MagicArch, always},
       {TaxCollector, always},
       {Tower, always},
       {RedMountains, always},
       {Minotaur, always}},
      {{ExpandBorders, always},
       {TomeOfMagic, always},
       {LavaMountains, always},
       {IceMountains, always}},
  };
  return tiers;
}

const std::vector<Rules>& ModelCastleBands() {
  static const std::vector<Rules> bands = {
      {{RoyalPillars, always}},
      {{SturdyConstruction, always}, {GrandArch, always}, {Dungeon, always}},
      {{MagicArch, always},
       {NewDesigns, always},
       {PowerStone, always},
       {Tower, always},
       {DemonHand, always}},
  };
  return bands;
}

const std::vector<Rules>& ModelWallBands() {
  static const std::vector<Rules> bands = {
      {{CrystalGolem, [](const Seen& s) { return s.enemyWall() >= 8; }}, {StoneGolem, always}},
      {{CrystalGolem, [](const Seen& s) { return s.enemyWall() >= 12; }},
       {WallUpgrade, always},
       {Moat, always},
       {Dungeon, always}},
      {{CrystalGolem, [](const Seen& s) { return s.enemyWall() >= 16; }},
       {Ogre, always},
       {NewDesigns, always},
       {PowerStone, always},
       {DwarvenWall, always}},
  };
  return bands;
}

// Each eligible slot, from 0 to 5, whose card a rule of the list matches becomes the pick.
void Walk(const Seen& s, const Rules& rules, int& pick) {
  for (int slot = 0; slot < HandSize; ++slot) {
    if (!s.eligible(slot)) continue;
    for (const ModelRule& rule : rules) {
      if (rule.card == s.card(slot) && rule.when(s)) pick = slot;
    }
  }
}

int Picker(const Seen& s, const std::vector<Rules>& bands, int lo, int hi) {
  int result = -1;
  for (int b = lo; b <= std::min(hi, 2); ++b) Walk(s, bands[b], result);
  return result;
}

int ModelPick(const Seen& s) {
  int urgency = 0;
  if (s.ownWall() < 5) urgency = 1;
  if (s.ownCastle() < 10) urgency = 2;
  int pick = -1;
  if (urgency == 2) {
    pick = Picker(s, ModelCastleBands(), 0, 2);
    if (pick < 0) urgency = 1;
  }
  if (urgency == 1) {
    pick = Picker(s, ModelWallBands(), 0, 2);
    if (pick < 0) urgency = 0;
  }
  if (urgency == 0) {
    bool anyEligible = false;
    for (int slot = 0; slot < HandSize; ++slot) anyEligible |= s.eligible(slot);
    for (int tier = 0; tier < 8; ++tier) {
      Walk(s, ModelTiers()[tier], pick);
      if (tier >= 1 && tier <= 3 && anyEligible) {
        const int castle = Picker(s, ModelCastleBands(), tier - 1, tier - 1);
        const int wall = Picker(s, ModelWallBands(), tier - 1, tier - 1);
        if (castle >= 0) {
          pick = castle;
        } else if (wall >= 0) {
          pick = wall;
        }
      }
    }
  }
  for (int slot = 0; slot < HandSize; ++slot) {
    if (!s.eligible(slot)) continue;
    const int id = s.card(slot);
    const int gold = s.m.Gold[1].Stock;
    if (id == Caravan || (id == Imp && gold >= 15) || (id == Knight && gold >= 20)) pick = slot;
  }
  return pick;
}

int ModelDiscard(const Seen& s) {
  const std::vector<int> production = {RedMountains, Tower,     ExpandBorders, TomeOfMagic,
                                       TaxCollector, MagicArch, ManaSpring,    LavaMountains,
                                       IceMountains, Treasury,  Minotaur};
  double best = 0;
  int result = -1;
  for (int slot = 0; slot < HandSize; ++slot) {
    const Card& card = s.m.Hand[1][slot];
    if (card.SlotEmpty || !card.Discardable) continue;
    if (std::find(production.begin(), production.end(), card.CardId) != production.end()) continue;
    const std::pair<int, Resource> costs[] = {
        {card.StoneCost, s.m.Stone[1]}, {card.ManaCost, s.m.Mana[1]}, {card.GoldCost, s.m.Gold[1]}};
    for (const auto& [cost, own] : costs) {
      const int lacking = cost - own.Stock;
      const double need = own.Production > 0 ? double(lacking) / own.Production
                          : lacking > 0      ? std::numeric_limits<double>::infinity()
                                             : 0.0;
      if (need > best) {
        best = need;
        result = slot;
      }
    }
  }
  return best > 0 ? result : -1;
}

class ComputerModel : public ::testing::Test, public MatchFixture {};

TEST_F(ComputerModel, ChoosesWhatThePlainRulesChooseOnManyPositions) {
  std::mt19937 draw(2024);
  auto below = [&](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
  int plays = 0, discards = 0, passes = 0;
  for (int position = 0; position < 20000; ++position) {
    Start(2);
    MatchState& w = edit();
    w.Player[1].Computer = true;
    w.CurrentSeat = 1;
    for (int seat = 0; seat < 2; ++seat) {
      // Values around every threshold the rules name, now and then far beyond.
      w.Wall[seat].Height = below(25);
      w.Castle[seat].Height = 1 + below(30);
      // Poor seats now and then, which cannot pay for their cards and discard or pass.
      const int most = below(3) == 0 ? 6 : 35;
      w.Mana[seat] = {below(most), below(5)};
      w.Stone[seat] = {below(most), below(5)};
      w.Gold[seat] = {below(most == 6 ? 6 : 60), below(5)};
    }
    // A hand of distinct cards, some slots empty, most of the cards from the rules' lists.
    w.DeckUsage.fill(false);
    for (const auto& hand : w.Hand)
      for (const Card& card : hand)
        if (!card.SlotEmpty) w.DeckUsage[card.CardId] = true;
    int held = 0;
    for (int slot = 0; slot < HandSize; ++slot) {
      Card& card = w.Hand[1][slot];
      w.DeckUsage[card.CardId] = false;
      card.SlotEmpty = below(6) == 0;
      int id = below(CatalogueSize);
      while (w.DeckUsage[id]) id = below(CatalogueSize);
      AssignCard(card, id);
      w.DeckUsage[id] = true;
      held += card.SlotEmpty ? 0 : 1;
    }
    w.Player[1].CardsHeld = held;
    MatchTestAccess(m).RefreshPlayable(false);
    const Seen seen{m.State()};
    const int pick = ModelPick(seen);
    const int discard = pick < 0 && held >= 5 ? ModelDiscard(seen) : -1;
    events.Clear();
    m.ComputerMove();
    ASSERT_EQ(events.computerMoves.size(), 1u);
    const auto [slot, played] = events.computerMoves.front();
    if (pick >= 0) {
      ASSERT_TRUE(played) << "position " << position;
      ASSERT_EQ(slot, pick) << "position " << position;
      ++plays;
    } else if (discard >= 0) {
      ASSERT_FALSE(played) << "position " << position;
      ASSERT_EQ(slot, discard) << "position " << position;
      ++discards;
    } else {
      ASSERT_EQ(slot, -1) << "position " << position;
      ++passes;
    }
  }
  // The positions reach every kind of move often.
  EXPECT_GT(plays, 10000);
  EXPECT_GT(discards, 1000);
  EXPECT_GT(passes, 500);
}

}  // namespace
}  // namespace vlm::test
