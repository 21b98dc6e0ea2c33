// Taking, writing, reading and checking a match snapshot, its digest, and a match taken up from
// one.
#include "rules/match_snapshot.h"

#include <charconv>
#include <vector>

#include "rules/catalogue.h"
#include "rules/match.h"

namespace vlm {

namespace {

constexpr int kSnapshotVersion = 1;
// Generous bounds for stocks and production: far above any match, far below overflow.
constexpr int kMaxAmount = 1000000;
constexpr int kLowestBuilding = -1000;

int CardFlags(const CardSnapshot& c) {
  return (c.Empty ? 1 : 0) | (c.Locked ? 2 : 0) | (c.AwaitingDeal ? 4 : 0);
}

bool InRange(int value, int lo, int hi) {
  return value >= lo && value <= hi;
}

// FNV-1a over 32-bit values: cheap, and any changed value changes the sum.
struct Fnv {
  std::uint64_t h = 1469598103934665603ull;
  void Add(std::int64_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) {
      h ^= (u >> (8 * i)) & 0xffu;
      h *= 1099511628211ull;
    }
  }
};

}  // namespace

bool SeatSnapshot::operator==(const SeatSnapshot& o) const {
  auto same = [](const Resource& a, const Resource& b) {
    return a.Stock == b.Stock && a.Production == b.Production;
  };
  return Castle == o.Castle && Wall == o.Wall && same(Mana, o.Mana) && same(Stone, o.Stone) &&
         same(Gold, o.Gold) && CardsHeld == o.CardsHeld && SkipTurn == o.SkipTurn &&
         Eliminated == o.Eliminated && Team == o.Team && CastleTop == o.CastleTop && Hand == o.Hand;
}

MatchSnapshot TakeSnapshot(const Match& match) {
  const MatchState& m = match.State();
  MatchSnapshot s;
  s.SeatCount = m.SeatCount;
  s.Battle = m.BattleType;
  s.CurrentSeat = m.CurrentSeat;
  s.TargetSeat = m.TargetSeat;
  s.RoundStartSeat = m.RoundStartSeat;
  s.MatchOver = m.MatchOver;
  s.MatchWinner = m.MatchWinner;
  s.MatchWinnerMate = m.MatchWinnerMate;
  s.AwaitingTarget = m.AwaitingTarget;
  s.PendingSlot = m.PendingSlot;
  for (int i = 0; i < CatalogueSize; ++i) s.DeckUsage[i] = m.DeckUsage[i];
  for (int seat = 0; seat < SeatSlots; ++seat) {
    SeatSnapshot& out = s.Seats[seat];
    out.Castle = m.Castle[seat].Height;
    out.Wall = m.Wall[seat].Height;
    out.Mana = m.Mana[seat];
    out.Stone = m.Stone[seat];
    out.Gold = m.Gold[seat];
    out.CardsHeld = m.Player[seat].CardsHeld;
    out.SkipTurn = m.Player[seat].SkipTurn;
    out.Eliminated = m.Player[seat].Eliminated;
    out.Team = m.Player[seat].Team;
    out.CastleTop = m.CastleTop[seat];
    for (int k = 0; k < HandSize; ++k) {
      const Card& card = m.Hand[seat][k];
      out.Hand[k] = {card.CardId, card.SlotEmpty, card.Locked, card.AwaitingDeal};
    }
  }
  return s;
}

std::string EncodeSnapshot(const MatchSnapshot& s) {
  std::string out;
  out.reserve(512);
  auto put = [&](int v) {
    out += std::to_string(v);
    out += '.';
  };
  put(kSnapshotVersion);
  put(s.SeatCount);
  put(static_cast<int>(s.Battle));
  put(s.CurrentSeat);
  put(s.TargetSeat);
  put(s.RoundStartSeat);
  put(s.MatchOver);
  put(s.MatchWinner);
  put(s.MatchWinnerMate);
  put(s.AwaitingTarget);
  put(s.PendingSlot);
  for (const SeatSnapshot& seat : s.Seats) {
    for (int v : {seat.Castle, seat.Wall, seat.Mana.Stock, seat.Mana.Production, seat.Stone.Stock,
                  seat.Stone.Production, seat.Gold.Stock, seat.Gold.Production, seat.CardsHeld,
                  int(seat.SkipTurn), int(seat.Eliminated), seat.Team, seat.CastleTop})
      put(v);
    for (const CardSnapshot& card : seat.Hand) {
      put(card.CardId);
      put(CardFlags(card));
    }
  }
  for (bool used : s.DeckUsage) out += used ? '1' : '0';
  return out;
}

std::optional<MatchSnapshot> DecodeSnapshot(std::string_view text) {
  if (text.size() > kMaxSnapshotText) return std::nullopt;
  std::vector<int> numbers;
  std::size_t at = 0;
  constexpr std::size_t kCount = 11 + SeatSlots * (13 + 2 * HandSize);
  while (numbers.size() < kCount) {
    const std::size_t dot = text.find('.', at);
    if (dot == std::string_view::npos || dot == at) return std::nullopt;
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data() + at, text.data() + dot, v);
    if (ec != std::errc() || end != text.data() + dot) return std::nullopt;
    numbers.push_back(v);
    at = dot + 1;
  }
  const std::string_view deck = text.substr(at);
  if (deck.size() != CatalogueSize || numbers[0] != kSnapshotVersion) return std::nullopt;
  auto flag = [](int v, bool& out) {
    if (v != 0 && v != 1) return false;
    out = v == 1;
    return true;
  };
  MatchSnapshot s;
  std::size_t n = 1;
  auto next = [&] { return numbers[n++]; };
  s.SeatCount = next();
  const int battle = next();
  if (!InRange(battle, 0, 2)) return std::nullopt;
  s.Battle = static_cast<BattleKind>(battle);
  s.CurrentSeat = next();
  s.TargetSeat = next();
  s.RoundStartSeat = next();
  if (!flag(next(), s.MatchOver)) return std::nullopt;
  s.MatchWinner = next();
  s.MatchWinnerMate = next();
  if (!flag(next(), s.AwaitingTarget)) return std::nullopt;
  s.PendingSlot = next();
  for (SeatSnapshot& seat : s.Seats) {
    seat.Castle = next();
    seat.Wall = next();
    seat.Mana = {next(), 0};
    seat.Mana.Production = next();
    seat.Stone = {next(), 0};
    seat.Stone.Production = next();
    seat.Gold = {next(), 0};
    seat.Gold.Production = next();
    seat.CardsHeld = next();
    if (!flag(next(), seat.SkipTurn) || !flag(next(), seat.Eliminated)) return std::nullopt;
    seat.Team = next();
    seat.CastleTop = next();
    for (CardSnapshot& card : seat.Hand) {
      card.CardId = next();
      const int flags = next();
      if (!InRange(flags, 0, 7)) return std::nullopt;
      card.Empty = flags & 1;
      card.Locked = flags & 2;
      card.AwaitingDeal = flags & 4;
    }
  }
  for (int i = 0; i < CatalogueSize; ++i) {
    if (deck[i] != '0' && deck[i] != '1') return std::nullopt;
    s.DeckUsage[i] = deck[i] == '1';
  }
  if (!ValidSnapshot(s)) return std::nullopt;
  return s;
}

bool ValidSnapshot(const MatchSnapshot& s) {
  if (!InRange(s.SeatCount, 2, SeatSlots)) return false;
  if (s.Battle == BattleKind::Team && s.SeatCount != SeatSlots) return false;
  if (s.SeatCount == 2 && s.Battle != BattleKind::War) return false;
  const int last = s.SeatCount - 1;
  if (!InRange(s.CurrentSeat, 0, last) || !InRange(s.TargetSeat, 0, last) ||
      !InRange(s.RoundStartSeat, 0, last) || !InRange(s.PendingSlot, 0, HandSize - 1))
    return false;
  if (!InRange(s.MatchWinner, -1, last) || !InRange(s.MatchWinnerMate, -1, last)) return false;
  int inPlay = 0;
  for (int seat = 0; seat < SeatSlots; ++seat) {
    const SeatSnapshot& p = s.Seats[seat];
    if (!InRange(p.Castle, kLowestBuilding, MaxCastle) ||
        !InRange(p.Wall, kLowestBuilding, MaxWall) || !InRange(p.CardsHeld, 0, HandSize))
      return false;
    for (const Resource& r : {p.Mana, p.Stone, p.Gold})
      if (!InRange(r.Stock, 0, kMaxAmount) || !InRange(r.Production, 0, kMaxAmount)) return false;
    if (!InRange(p.Team, 0, SeatSlots - 1) || !InRange(p.CastleTop, 0, SeatSlots - 1)) return false;
    if (s.Battle == BattleKind::Team && p.Team > 1) return false;
    for (const CardSnapshot& card : p.Hand)
      if (!InRange(card.CardId, 0, CatalogueSize - 1)) return false;
    if (seat < s.SeatCount && !p.Eliminated) ++inPlay;
  }
  // A match on its way has someone on turn; a decided one may have nobody left.
  if (!s.MatchOver && (inPlay == 0 || s.Seats[s.CurrentSeat].Eliminated)) return false;
  return true;
}

std::uint64_t MatchDigest(const Match& match) {
  const MatchState& m = match.State();
  Fnv f;
  for (int v : {m.SeatCount, static_cast<int>(m.BattleType), m.CurrentSeat, m.RoundStartSeat,
                int(m.MatchOver), m.MatchWinner, m.MatchWinnerMate})
    f.Add(v);
  for (int seat = 0; seat < m.SeatCount && seat < SeatSlots; ++seat) {
    const PlayerRecord& p = m.Player[seat];
    for (int v :
         {m.Castle[seat].Height, m.Wall[seat].Height, m.Mana[seat].Stock, m.Mana[seat].Production,
          m.Stone[seat].Stock, m.Stone[seat].Production, m.Gold[seat].Stock,
          m.Gold[seat].Production, p.CardsHeld, int(p.SkipTurn), int(p.Eliminated), int(p.Team)})
      f.Add(v);
    for (const Card& card : m.Hand[seat]) {
      f.Add(card.CardId);
      f.Add((card.SlotEmpty ? 1 : 0) | (card.AwaitingDeal ? 2 : 0));
    }
  }
  return f.h;
}

std::string DigestText(std::uint64_t digest) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(16, '0');
  for (int i = 15; i >= 0; --i, digest >>= 4) out[i] = kHex[digest & 0xf];
  return out;
}

bool Match::Resume(const MatchSnapshot& s) {
  if (!ValidSnapshot(s)) return false;
  state_.SeatCount = s.SeatCount;
  state_.BattleType = s.Battle;
  state_.CurrentSeat = s.CurrentSeat;
  state_.TargetSeat = s.TargetSeat;
  state_.RoundStartSeat = s.RoundStartSeat;
  state_.MatchOver = s.MatchOver;
  state_.MatchWinner = s.MatchWinner;
  state_.MatchWinnerMate = s.MatchWinnerMate;
  state_.AwaitingTarget = s.AwaitingTarget;
  state_.PendingSlot = s.PendingSlot;
  state_.DeckUsage.fill(false);
  for (int i = 0; i < CatalogueSize; ++i) state_.DeckUsage[i] = s.DeckUsage[i];
  undealtCount_ = -1;
  for (int seat = 0; seat < SeatSlots; ++seat) {
    const SeatSnapshot& in = s.Seats[seat];
    PlayerRecord& p = state_.Player[seat];
    state_.Castle[seat].Height = in.Castle;
    state_.Wall[seat].Height = in.Wall;
    state_.Mana[seat] = in.Mana;
    state_.Stone[seat] = in.Stone;
    state_.Gold[seat] = in.Gold;
    p.CardsHeld = in.CardsHeld;
    p.SkipTurn = in.SkipTurn;
    p.Eliminated = in.Eliminated;
    p.Team = static_cast<std::uint8_t>(in.Team);
    state_.CastleTop[seat] = in.CastleTop;
    for (int k = 0; k < HandSize; ++k) {
      Card& card = state_.Hand[seat][k];
      vlm::AssignCard(card, in.Hand[k].CardId);
      card.SlotEmpty = in.Hand[k].Empty;
      card.Locked = in.Hand[k].Locked;
      card.AwaitingDeal = in.Hand[k].AwaitingDeal;
    }
  }
  return true;
}

}  // namespace vlm
