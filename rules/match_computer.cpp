#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "rules/catalogue.h"
#include "rules/match.h"

namespace vlm {

namespace {

constexpr int Own = 1;    // the computer always plays seat 1 of a duel
constexpr int Enemy = 0;  // and attacks seat 0

// A card the computer plays when its condition holds (no condition: whenever it can).
struct Rule {
  int card;
  bool (*when)(const Match&) = nullptr;
};
using RuleList = std::vector<Rule>;

bool Holds(const Rule& rule, const Match& m) {
  return rule.when == nullptr || rule.when(m);
}

int OwnWall(const Match& m) {
  return m.Wall[Own].Height;
}
int OwnCastle(const Match& m) {
  return m.Castle[Own].Height;
}
int EnemyWall(const Match& m) {
  return m.Wall[Enemy].Height;
}
int EnemyGold(const Match& m) {
  return m.Gold[Enemy].Stock;
}
// The pickers read the wall of the seat the card would hit: in a duel always the enemy.
int TargetWall(const Match& m) {
  return m.Wall[Enemy].Height;
}

const std::vector<RuleList>& Tiers() {
  using namespace card;
  static const std::vector<RuleList> tiers{
      {{Plague, [](const Match& m) { return OwnWall(m) >= 15 && OwnCastle(m) >= 15; }},
       {Earthquake, [](const Match& m) { return OwnWall(m) >= 10 && OwnCastle(m) >= 15; }},
       {QuickSand, [](const Match& m) { return EnemyWall(m) >= 5; }},
       {PitLord, [](const Match& m) { return OwnCastle(m) >= 10; }},
       {CryptKing,
        [](const Match& m) { return m.Stone[Own].Stock >= 10 && m.Mana[Own].Stock >= 20; }}},
      {{Imp},
       {Ranger},
       {Goblins, [](const Match& m) { return OwnWall(m) >= 10 && OwnCastle(m) >= 15; }},
       {PixieThief, [](const Match& m) { return EnemyGold(m) >= 20; }},
       {Alchemy, [](const Match& m) { return m.Gold[Own].Stock <= 5 && m.Stone[Own].Stock >= 15; }},
       {MistyWoods},
       {StoneShortage}},
      {{ShockingGrasp, [](const Match& m) { return m.Mana[Own].Production >= 2; }},
       {OrcChief},
       {ElvenArchers},
       {Ballista},
       {Lightning},
       {Zombies},
       {UndeadArmy, [](const Match& m) { return EnemyWall(m) >= 4; }},
       {Gargoyle},
       {PixieThief, [](const Match& m) { return EnemyGold(m) >= 30; }}},
      {{ShockingGrasp, [](const Match& m) { return m.Mana[Own].Production >= 3; }},
       {Unicorn},
       {Eden},
       {Fireball},
       {Amazons},
       {VampireLord},
       {Griffon},
       {Barbarian},
       {HellBeast, [](const Match& m) { return OwnCastle(m) > 20 || OwnWall(m) > 20; }},
       {Knight},
       {PixieThief, [](const Match& m) { return EnemyGold(m) >= 40; }}},
      {{CrystalGolem, [](const Match& m) { return EnemyWall(m) >= 8; }},
       {DemonHand},
       {RedDragon},
       {Ogre},
       {HillGiant},
       {ShadowFiend},
       {PixieThief, [](const Match& m) { return EnemyGold(m) >= 50; }}},
      {{CrystalGolem, [](const Match& m) { return EnemyWall(m) >= 12; }},
       {OrbOfFire},
       {Spectre},
       {Warewolf},
       {Ghosts},
       {Mage},
       {Flood},
       {Mob},
       {Implosion, [](const Match& m) { return OwnCastle(m) >= 10 && OwnWall(m) >= 5; }}},
      {{CrystalGolem, [](const Match& m) { return EnemyWall(m) >= 16; }},
       {Treasury},
       {ManaSpring},
       {MagicArch},
       {TaxCollector},
       {Tower},
       {RedMountains},
       {Minotaur}},
      {{ExpandBorders}, {TomeOfMagic}, {LavaMountains}, {IceMountains}},
  };
  return tiers;
}

const std::vector<RuleList>& CastleBands() {
  using namespace card;
  static const std::vector<RuleList> bands{
      {{RoyalPillars}},
      {{SturdyConstruction}, {GrandArch}, {Dungeon}},
      {{MagicArch}, {NewDesigns}, {PowerStone}, {Tower}, {DemonHand}},
  };
  return bands;
}

const std::vector<RuleList>& WallBands() {
  using namespace card;
  static const std::vector<RuleList> bands{
      {{CrystalGolem, [](const Match& m) { return TargetWall(m) >= 8; }}, {StoneGolem}},
      {{CrystalGolem, [](const Match& m) { return TargetWall(m) >= 12; }},
       {WallUpgrade},
       {Moat},
       {Dungeon}},
      {{CrystalGolem, [](const Match& m) { return TargetWall(m) >= 16; }},
       {Ogre},
       {NewDesigns},
       {PowerStone},
       {DwarvenWall}},
  };
  return bands;
}

// The rules of each list of `lists` looked up by card: for list b and card id, the rules of that
// list naming the card, in their order. Made once, so a pick looks at six slots instead of
// comparing every rule of a tier with every slot.
class RulesByCard {
 public:
  explicit RulesByCard(const std::vector<RuleList>& lists) : byCard_(lists.size()) {
    for (std::size_t b = 0; b < lists.size(); ++b)
      for (const Rule& rule : lists[b])
        byCard_[b][static_cast<std::size_t>(rule.card)].push_back(&rule);
  }
  const std::vector<const Rule*>& Of(int list, int id) const {
    return byCard_[static_cast<std::size_t>(list)][static_cast<std::size_t>(id)];
  }

 private:
  std::vector<std::array<std::vector<const Rule*>, CatalogueSize>> byCard_;
};

// Where a card is named, over the tiers and the two pickers' bands, with the rule's condition:
// made once, so that one pass over the hand finds every tier's and band's last match.
enum class ListKind : std::uint8_t { Tier, CastleBand, WallBand };
struct Naming {
  ListKind kind;
  std::uint8_t index;
  const Rule* rule;
};

const std::array<std::vector<Naming>, CatalogueSize>& NamingsByCard() {
  static const auto table = [] {
    std::array<std::vector<Naming>, CatalogueSize> byCard;
    auto add = [&](ListKind kind, const std::vector<RuleList>& lists) {
      for (std::size_t b = 0; b < lists.size(); ++b)
        for (const Rule& rule : lists[b])
          byCard[static_cast<std::size_t>(rule.card)].push_back(
              {kind, static_cast<std::uint8_t>(b), &rule});
    };
    add(ListKind::Tier, Tiers());
    add(ListKind::CastleBand, CastleBands());
    add(ListKind::WallBand, WallBands());
    return byCard;
  }();
  return table;
}

const RulesByCard& CastleBandRules() {
  static const RulesByCard table(CastleBands());
  return table;
}
const RulesByCard& WallBandRules() {
  static const RulesByCard table(WallBands());
  return table;
}

// Cards that raise production: the computer never throws them away.
bool RaisesProduction(int id) {
  using namespace card;
  static constexpr int kept[] = {RedMountains, Tower,     ExpandBorders, TomeOfMagic,
                                 TaxCollector, MagicArch, ManaSpring,    LavaMountains,
                                 IceMountains, Treasury,  Minotaur};
  return std::find(std::begin(kept), std::end(kept), id) != std::end(kept);
}

}  // namespace

bool Match::ComputerEligible(int slot) const {
  const Card& card = state_.Hand[Own][slot];
  return !card.SlotEmpty && !card.Locked;
}

// The last eligible slot, over the given lists in order, whose card matches a rule of the list.
static int LastMatch(const Match& m, const RulesByCard& lists, int lo, int hi) {
  int result = -1;
  for (int b = lo; b <= hi; ++b) {
    for (int slot = 0; slot < HandSize; ++slot) {
      if (!m.ComputerEligible(slot)) continue;
      const int id = m.Hand[Own][slot].CardId;
      if (id < 0 || id >= CatalogueSize) continue;
      for (const Rule* rule : lists.Of(b, id)) {
        if (Holds(*rule, m)) {
          result = slot;
          break;
        }
      }
    }
  }
  return result;
}

int Match::PickCastleCard(int lo, int hi) const {
  return LastMatch(*this, CastleBandRules(), std::max(lo, 0), std::min(hi, 2));
}

int Match::PickWallCard(int lo, int hi) const {
  return LastMatch(*this, WallBandRules(), std::max(lo, 0), std::min(hi, 2));
}

int Match::ChooseDiscard() const {
  auto need = [](int cost, const Resource& own) {
    const int lacking = cost - own.Stock;
    if (own.Production > 0) return static_cast<double>(lacking) / own.Production;
    // Without production a lacking card is the furthest from affordable; one lacking nothing
    // does not need this resource at all.
    return lacking > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  };
  double best = 0;
  int result = -1;
  for (int slot = 0; slot < HandSize; ++slot) {
    const Card& card = state_.Hand[Own][slot];
    if (card.SlotEmpty || !card.Discardable || RaisesProduction(card.CardId)) {
      continue;
    }
    for (double n : {need(card.StoneCost, state_.Stone[Own]), need(card.ManaCost, state_.Mana[Own]),
                     need(card.GoldCost, state_.Gold[Own])}) {
      if (n > best) {
        best = n;
        result = slot;
      }
    }
  }
  return best > 0 && result >= 0 ? result : -1;
}

bool Match::ComputerOnTurn() const {
  return !state_.MatchOver && state_.CurrentSeat == Own && state_.Player[Own].Computer;
}

void Match::ComputerMove() {
  // The computer moves only on its own turn, and like every player through the door, which
  // chooses the target of its cards. The Expert plays the whole turn through the door from
  // outside.
  if (!ComputerOnTurn()) return;
  if (events_->ExpertTakesTurn(Own)) return;
  int urgency = 0;
  if (OwnWall(*this) < 5) urgency = 1;
  if (OwnCastle(*this) < 10) urgency = 2;

  // Every tier's and band's last eligible matching slot, in one pass over the hand.
  constexpr int kTiers = 8, kBands = 3;
  std::array<int, kTiers> tierLast;
  std::array<int, kBands> castleLast, wallLast;
  tierLast.fill(-1);
  castleLast.fill(-1);
  wallLast.fill(-1);
  bool anyEligible = false;
  for (int slot = 0; slot < HandSize; ++slot) {
    if (!ComputerEligible(slot)) continue;
    anyEligible = true;
    const int id = state_.Hand[Own][slot].CardId;
    if (id < 0 || id >= CatalogueSize) continue;
    for (const Naming& n : NamingsByCard()[static_cast<std::size_t>(id)]) {
      if (!Holds(*n.rule, *this)) continue;
      std::array<int, kBands>& bands = n.kind == ListKind::CastleBand ? castleLast : wallLast;
      (n.kind == ListKind::Tier ? tierLast[n.index] : bands[n.index]) = slot;
    }
  }
  // A picker over bands lo..hi: the highest band's last match, as later bands override.
  auto picked = [](const std::array<int, kBands>& last, int lo, int hi) {
    for (int b = hi; b >= lo; --b)
      if (last[static_cast<std::size_t>(b)] >= 0) return last[static_cast<std::size_t>(b)];
    return -1;
  };

  int pick = -1;
  if (urgency == 2) {
    pick = picked(castleLast, 0, 2);
    if (pick < 0) urgency = 1;
  }
  if (urgency == 1) {
    pick = picked(wallLast, 0, 2);
    if (pick < 0) urgency = 0;
  }
  if (urgency == 0) {
    for (int tier = 0; tier < kTiers; ++tier) {
      if (tierLast[static_cast<std::size_t>(tier)] >= 0)
        pick = tierLast[static_cast<std::size_t>(tier)];
      if (tier >= 1 && tier <= 3 && anyEligible) {
        const int band = tier - 1;
        const int castle = picked(castleLast, band, band);
        const int wall = picked(wallLast, band, band);
        if (castle >= 0) {
          pick = castle;
        } else if (wall >= 0) {
          pick = wall;
        }
      }
    }
  }

  // The play-again cards have the last word.
  for (int slot = 0; slot < HandSize; ++slot) {
    if (!ComputerEligible(slot)) continue;
    const int id = state_.Hand[Own][slot].CardId;
    const int gold = state_.Gold[Own].Stock;
    if (id == card::Caravan || (id == card::Imp && gold >= 15) ||
        (id == card::Knight && gold >= 20)) {
      pick = slot;
    }
  }

  // The computer's choices enter through the same door as a player's clicks.
  int discarded = -1;
  if (pick < 0 && state_.Player[Own].CardsHeld >= 5) {
    discarded = ChooseDiscard();
    if (discarded >= 0 && !Apply({ActionKind::DiscardSlot, Own, discarded}).Applied) discarded = -1;
  }
  if (pick >= 0 && !Apply({ActionKind::PlaySlot, Own, pick}).Applied) pick = -1;
  const bool playAgain = pick >= 0 && state_.Hand[Own][pick].PlayAgain;
  if (playAgain) events_->StartTimerPlayAgain();
  // A move that neither plays nor discards is a pass: said in the message lines (and heard on
  // the board through ComputerMoveDone), so the player knows the computer has not stalled.
  if (pick < 0 && discarded < 0) events_->ChatLine(state_.Player[Own].PlayerName + " passes");
  if (!playAgain) events_->StartTimerCompEndTurn();
  events_->ComputerMoveDone(pick >= 0 ? pick : discarded, pick >= 0);
}

void Match::TimerPlayAgainFired(bool boardShown) {
  const Door door(*this, "TimerPlayAgainFired");
  // A pause that outlived the computer's turn (a new match, a departure) brings no move.
  if (boardShown && ComputerOnTurn()) ComputerMove();
}

void Match::TimerCompEndTurnFired() {
  const Door door(*this, "TimerCompEndTurnFired");
  events_->ComputerTurnEnded(Own);
  Apply({ActionKind::EndTurn, Own, Own});
}

}  // namespace vlm
