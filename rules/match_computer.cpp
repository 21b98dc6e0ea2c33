#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>

#include "rules/catalogue.h"
#include "rules/match.h"

namespace vlm {

namespace {

constexpr int Own = 1;    // the computer always plays seat 1 of a duel
constexpr int Enemy = 0;  // and attacks seat 0

// The values the computer's rules read: its own seat's and the enemy's.
enum class Reads : std::uint8_t {
  OwnWall,
  OwnCastle,
  OwnStone,
  OwnMana,
  OwnGold,
  OwnManaProduction,
  EnemyWall,  // the pickers read the wall of the seat the card would hit: in a duel the enemy
  EnemyGold,
};

constexpr int ReadCount = 8;
// Every value the rules read, read once for a move, in the order of Reads.
struct ReadValues {
  std::array<int, ReadCount> of;
  explicit ReadValues(const MatchState& m)
      : of{m.Wall[Own].Height, m.Castle[Own].Height,   m.Stone[Own].Stock,   m.Mana[Own].Stock,
           m.Gold[Own].Stock,  m.Mana[Own].Production, m.Wall[Enemy].Height, m.Gold[Enemy].Stock} {}
};

// One comparison of a read value with a number.
struct Test {
  enum Kind : std::uint8_t { None, AtLeast, AtMost, Above } kind = None;
  Reads value = Reads::OwnWall;
  int number = 0;
  constexpr bool operator==(const Test&) const = default;
};

// When a rule's card is played: always (no test), on one test, or on two joined by and / or.
struct Condition {
  Test first{};
  enum Join : std::uint8_t { And, Or } join = And;
  Test second{};
  constexpr bool operator==(const Condition&) const = default;
};

constexpr Test AtLeast(Reads value, int n) {
  return {Test::AtLeast, value, n};
}
constexpr Test AtMost(Reads value, int n) {
  return {Test::AtMost, value, n};
}
constexpr Test Above(Reads value, int n) {
  return {Test::Above, value, n};
}
constexpr Condition Always() {
  return {};
}
constexpr Condition If(Test test) {
  return {test};
}
constexpr Condition Both(Test a, Test b) {
  return {a, Condition::And, b};
}
constexpr Condition Either(Test a, Test b) {
  return {a, Condition::Or, b};
}

// A card the computer plays when its condition holds.
struct Rule {
  int card;
  Condition when = Always();
};

using enum Reads;
using namespace card;

// The tiers of card choices, walked in order when nothing is urgent: a later tier overrides an
// earlier one.
// clang-format off
constexpr Rule Tier0[] = {
    {Plague, Both(AtLeast(OwnWall, 15), AtLeast(OwnCastle, 15))},
    {Earthquake, Both(AtLeast(OwnWall, 10), AtLeast(OwnCastle, 15))},
    {QuickSand, If(AtLeast(EnemyWall, 5))},
    {PitLord, If(AtLeast(OwnCastle, 10))},
    {CryptKing, Both(AtLeast(OwnStone, 10), AtLeast(OwnMana, 20))}};
constexpr Rule Tier1[] = {
    {Imp}, {Ranger},
    {Goblins, Both(AtLeast(OwnWall, 10), AtLeast(OwnCastle, 15))},
    {PixieThief, If(AtLeast(EnemyGold, 20))},
    {Alchemy, Both(AtMost(OwnGold, 5), AtLeast(OwnStone, 15))},
    {MistyWoods}, {StoneShortage}};
constexpr Rule Tier2[] = {
    {ShockingGrasp, If(AtLeast(OwnManaProduction, 2))},
    {OrcChief}, {ElvenArchers}, {Ballista}, {Lightning}, {Zombies},
    {UndeadArmy, If(AtLeast(EnemyWall, 4))},
    {Gargoyle},
    {PixieThief, If(AtLeast(EnemyGold, 30))}};
constexpr Rule Tier3[] = {
    {ShockingGrasp, If(AtLeast(OwnManaProduction, 3))},
    {Unicorn}, {Eden}, {Fireball}, {Amazons}, {VampireLord}, {Griffon}, {Barbarian},
    {HellBeast, Either(Above(OwnCastle, 20), Above(OwnWall, 20))},
    {Knight},
    {PixieThief, If(AtLeast(EnemyGold, 40))}};
constexpr Rule Tier4[] = {
    {CrystalGolem, If(AtLeast(EnemyWall, 8))},
    {DemonHand}, {RedDragon}, {Ogre}, {HillGiant}, {ShadowFiend},
    {PixieThief, If(AtLeast(EnemyGold, 50))}};
constexpr Rule Tier5[] = {
    {CrystalGolem, If(AtLeast(EnemyWall, 12))},
    {OrbOfFire}, {Spectre}, {Warewolf}, {Ghosts}, {Mage}, {Flood}, {Mob},
    {Implosion, Both(AtLeast(OwnCastle, 10), AtLeast(OwnWall, 5))}};
constexpr Rule Tier6[] = {
    {CrystalGolem, If(AtLeast(EnemyWall, 16))},
    {Treasury}, {ManaSpring}, {MagicArch}, {TaxCollector}, {Tower}, {RedMountains}, {Minotaur}};
constexpr Rule Tier7[] = {{ExpandBorders}, {TomeOfMagic}, {LavaMountains}, {IceMountains}};

// The castle and wall pickers' bands: a higher band overrides a lower one.
constexpr Rule CastleBand0[] = {{RoyalPillars}};
constexpr Rule CastleBand1[] = {{SturdyConstruction}, {GrandArch}, {Dungeon}};
constexpr Rule CastleBand2[] = {{MagicArch}, {NewDesigns}, {PowerStone}, {Tower}, {DemonHand}};
constexpr Rule WallBand0[] = {{CrystalGolem, If(AtLeast(EnemyWall, 8))}, {StoneGolem}};
constexpr Rule WallBand1[] = {
    {CrystalGolem, If(AtLeast(EnemyWall, 12))}, {WallUpgrade}, {Moat}, {Dungeon}};
constexpr Rule WallBand2[] = {
    {CrystalGolem, If(AtLeast(EnemyWall, 16))}, {Ogre}, {NewDesigns}, {PowerStone}, {DwarvenWall}};

// The play-again cards have the last word over every list.
constexpr Rule PlayAgainCards[] = {
    {Caravan}, {Imp, If(AtLeast(OwnGold, 15))}, {Knight, If(AtLeast(OwnGold, 20))}};
// clang-format on

// The lists the computer walks, ranked by which one's pick wins. With nothing urgent the tiers
// are walked in order, each tier's last match overriding the one before, and tiers 1 to 3 end
// with the band below them (castle before wall): so a later entry here overrides an earlier one,
// and the pick is the last matching slot of the highest-ranked list with any match.
constexpr std::span<const Rule> Ranked[] = {
    Tier0,     Tier1,       WallBand0, CastleBand0, Tier2, WallBand1, CastleBand1,   Tier3,
    WallBand2, CastleBand2, Tier4,     Tier5,       Tier6, Tier7,     PlayAgainCards};
constexpr int ListCount = static_cast<int>(std::size(Ranked));
constexpr int BandCount = 3;
static_assert(ListCount <= 16);

constexpr std::uint32_t RankBit(int rank) {
  return std::uint32_t{1} << rank;
}
constexpr std::uint32_t TierBits = RankBit(0) | RankBit(1) | RankBit(4) | RankBit(7) | RankBit(10) |
                                   RankBit(11) | RankBit(12) | RankBit(13);
constexpr std::array<std::uint32_t, BandCount> CastleBandBit = {RankBit(3), RankBit(6), RankBit(9)};
constexpr std::array<std::uint32_t, BandCount> WallBandBit = {RankBit(2), RankBit(5), RankBit(8)};
constexpr std::uint32_t PlayAgainBit = RankBit(14);
// Walking the tiers with nothing urgent ends on any of these.
constexpr std::uint32_t WalkBits = TierBits | CastleBandBit[0] | CastleBandBit[1] |
                                   CastleBandBit[2] | WallBandBit[0] | WallBandBit[1] |
                                   WallBandBit[2];

// A test as `sign * value >= threshold`, so that all of them are evaluated without a branch;
// no test is 0 >= the lowest number.
struct Comparison {
  std::uint8_t value = 0;
  int sign = 0;
  int threshold = std::numeric_limits<int>::min();
};
constexpr Comparison Compared(const Test& t) {
  const auto value = static_cast<std::uint8_t>(t.value);
  switch (t.kind) {
    case Test::None:
      return {};
    case Test::AtLeast:
      return {value, 1, t.number};
    case Test::AtMost:
      return {value, -1, -t.number};
    case Test::Above:
      return {value, 1, t.number + 1};
  }
  return {};
}
struct Compiled {
  Comparison first, second;
  bool either = false;  // first or second; otherwise first and second
};
bool Holds(const Compiled& c, const ReadValues& v) {
  const bool a = c.first.sign * v.of[c.first.value] >= c.first.threshold;
  const bool b = c.second.sign * v.of[c.second.value] >= c.second.threshold;
  return (a & b) | (c.either & (a | b));
}

// The different conditions of all the rules, each evaluated once for a move.
constexpr int MaxConditions = 32;
struct ConditionTable {
  std::array<Condition, MaxConditions> of{};
  std::array<Compiled, MaxConditions> compiled{};
  int count = 0;
  constexpr int IndexOf(const Condition& c) const {
    for (int i = 0; i < count; ++i)
      if (of[static_cast<std::size_t>(i)] == c) return i;
    return -1;
  }
};
constexpr ConditionTable Conditions = [] {
  ConditionTable table;
  for (const std::span<const Rule> list : Ranked) {
    for (const Rule& rule : list) {
      if (table.IndexOf(rule.when) >= 0) continue;
      if (table.count == MaxConditions - 1) throw "the rules have too many conditions";
      const Condition& c = rule.when;
      table.compiled[static_cast<std::size_t>(table.count)] = {
          Compared(c.first), Compared(c.second), c.join == Condition::Or};
      table.of[static_cast<std::size_t>(table.count++)] = c;
    }
  }
  return table;
}();

// A condition index that never holds, for the namings a card does not use.
constexpr std::uint8_t Never = 31;
static_assert(Never >= MaxConditions - 1);

// Where a card is named under a condition: the list's rank bit and the condition (an index of
// Conditions).
struct Naming {
  std::uint8_t condition = Never;
  std::uint16_t rankBit = 0;
};
constexpr int MaxNamings = 6;  // "Crystal Golem": three tiers and three wall bands
// The lists naming a card, made when the program is built so that one pass over the hand finds
// every list's matches: those naming it always as one mask, the others one by one (most cards
// have none).
struct CardNamings {
  std::uint32_t always = 0;
  std::uint8_t count = 0;
  std::array<Naming, MaxNamings> conditional{};  // unused ones never hold and name no list
};
// The conditional namings most cards have at most, looked at without a loop.
constexpr int InlineNamings = 2;

constexpr std::array<CardNamings, CatalogueSize> NamingsByCard = [] {
  std::array<CardNamings, CatalogueSize> byCard{};
  for (int l = 0; l < ListCount; ++l) {
    for (const Rule& rule : Ranked[l]) {
      CardNamings& n = byCard[static_cast<std::size_t>(rule.card)];
      if (rule.when == Always()) {
        n.always |= RankBit(l);
        continue;
      }
      if (n.count == MaxNamings) throw "a card is named in more than MaxNamings lists";
      n.conditional[n.count++] = {static_cast<std::uint8_t>(Conditions.IndexOf(rule.when)),
                                  static_cast<std::uint16_t>(RankBit(l))};
    }
  }
  return byCard;
}();

// For each card, one bit per condition of Conditions that one of its namings has.
constexpr std::array<std::uint32_t, CatalogueSize> ConditionsOfCard = [] {
  std::array<std::uint32_t, CatalogueSize> of{};
  for (int id = 0; id < CatalogueSize; ++id) {
    const CardNamings& n = NamingsByCard[static_cast<std::size_t>(id)];
    for (int k = 0; k < n.count; ++k)
      of[static_cast<std::size_t>(id)] |= std::uint32_t{1} << n.conditional[k].condition;
  }
  return of;
}();

// For each slot of the computer's hand, the rank bits of the lists in which its card matches (none
// for a slot it cannot play).
struct HandMatches {
  std::array<std::uint32_t, HandSize> of{};
  std::uint32_t any = 0;  // every slot's bits together

  // The last slot matching the highest-ranked list among `lists`, or -1.
  int Pick(std::uint32_t lists) const {
    const std::uint32_t present = any & lists;
    if (present == 0) return -1;
    const int top = std::bit_width(present) - 1;
    std::uint32_t slots = 0;
    for (int slot = 0; slot < HandSize; ++slot)
      slots |= ((of[static_cast<std::size_t>(slot)] >> top) & 1u) << slot;
    return std::bit_width(slots) - 1;
  }
};

HandMatches FindMatches(const Match& match) {
  const MatchState& m = match.State();
  const ReadValues values(m);
  // One bit per condition of Conditions that holds, evaluated only for the conditions of the
  // cards in the hand.
  std::uint32_t needed = 0;
  for (const Card& card : m.Hand[Own]) {
    const auto id = static_cast<unsigned>(card.CardId);
    needed |= id < static_cast<unsigned>(CatalogueSize) ? ConditionsOfCard[id] : 0;
  }
  std::uint32_t holding = 0;
  for (; needed != 0; needed &= needed - 1) {
    const int i = std::countr_zero(needed);
    holding |= std::uint32_t{Holds(Conditions.compiled[static_cast<std::size_t>(i)], values)} << i;
  }
  // A slot that cannot be played matches nothing.
  HandMatches found;
  for (int slot = 0; slot < HandSize; ++slot) {
    const Card& card = m.Hand[Own][slot];
    const auto id = static_cast<unsigned>(card.CardId);
    const bool known = id < static_cast<unsigned>(CatalogueSize);
    const CardNamings& names = NamingsByCard[known ? id : 0];
    std::uint32_t bits = names.always;
    for (int k = 0; k < InlineNamings; ++k)
      bits |= ((holding >> names.conditional[k].condition) & 1u) * names.conditional[k].rankBit;
    for (int k = InlineNamings; k < names.count; ++k)
      bits |= ((holding >> names.conditional[k].condition) & 1u) * names.conditional[k].rankBit;
    bits &= match.ComputerEligible(slot) && known ? ~std::uint32_t{0} : 0;
    found.of[static_cast<std::size_t>(slot)] = bits;
    found.any |= bits;
  }
  return found;
}

// The castle or wall bands lo..hi: a higher band overrides a lower one.
std::uint32_t Bands(const std::array<std::uint32_t, BandCount>& bits, int lo, int hi) {
  std::uint32_t lists = 0;
  for (int b = std::max(lo, 0); b <= std::min(hi, BandCount - 1); ++b)
    lists |= bits[static_cast<std::size_t>(b)];
  return lists;
}

// Cards that raise production: the computer never throws them away.
bool RaisesProduction(int id) {
  using namespace card;
  // One bit per card, looked up without a search.
  static constexpr std::array<bool, CatalogueSize> kept = [] {
    std::array<bool, CatalogueSize> of{};
    for (const int card : {RedMountains, Tower, ExpandBorders, TomeOfMagic, TaxCollector, MagicArch,
                           ManaSpring, LavaMountains, IceMountains, Treasury, Minotaur})
      of[static_cast<std::size_t>(card)] = true;
    return of;
  }();
  return id >= 0 && id < CatalogueSize && kept[static_cast<std::size_t>(id)];
}

}  // namespace

bool Match::ComputerEligible(int slot) const {
  const Card& card = state_.Hand[Own][slot];
  return !card.SlotEmpty & !card.Locked;  // without a branch: the slots follow no pattern
}

int Match::PickCastleCard(int lo, int hi) const {
  return FindMatches(*this).Pick(Bands(CastleBandBit, lo, hi));
}

int Match::PickWallCard(int lo, int hi) const {
  return FindMatches(*this).Pick(Bands(WallBandBit, lo, hi));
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
  if (state_.Wall[Own].Height < 5) urgency = 1;
  if (state_.Castle[Own].Height < 10) urgency = 2;

  // Every list's matching slots, in one pass over the hand.
  const HandMatches matches = FindMatches(*this);
  int pick = -1;
  if (urgency == 2) {
    pick = matches.Pick(Bands(CastleBandBit, 0, 2));
    if (pick < 0) urgency = 1;
  }
  if (urgency == 1) {
    pick = matches.Pick(Bands(WallBandBit, 0, 2));
    if (pick < 0) urgency = 0;
  }
  if (urgency == 0) pick = matches.Pick(WalkBits);
  // The play-again cards have the last word.
  if (const int again = matches.Pick(PlayAgainBit); again >= 0) pick = again;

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
  if (pick < 0 && discarded < 0 && events_->WantsChatLines())
    events_->ChatLine(state_.Player[Own].PlayerName + " passes");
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
