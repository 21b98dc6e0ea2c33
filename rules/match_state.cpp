#include "rules/catalogue.h"
#include "rules/match.h"

namespace vlm {

Match::Match(MatchEvents& events, RandomSource& deck) : events_(events), deck_(deck) {
  ResetSeats();
  for (TPlayer& player : Player) {
    player.CardsHeld = HandSize;
    player.Team = 0;
  }
  DealAllHands();
}

void Match::ResetSeats() {
  for (int s = 0; s < SeatSlots; ++s) {
    Player[s].Eliminated = false;
    Wall[s].Height = StartWall;
    Castle[s].Height = StartCastle;
    Stone[s].Stock = StartStone;
    Mana[s].Stock = StartMana;
    Gold[s].Stock = StartGold;
    Stone[s].Production = Mana[s].Production = Gold[s].Production = StartProduction;
  }
  MatchOver = false;
  MatchScore = 0;
  MatchWinner = -1;
}

void Match::StartMatch() {
  CurrentSeat = 0;
  TargetSeat = 1;
  RoundStartSeat = 0;
  MatchOver = false;
  AwaitingTarget = false;
  LocalSeat = NetHosting ? 0 : -1;
  for (auto& hand : Hand) {
    for (TCard& card : hand) card.SlotEmpty = false;
  }
  DeckUsage.fill(false);
  undealtCount_ = -1;
  DealAllHands();
  for (int s = 0; s < SeatSlots; ++s) {
    TPlayer& player = Player[s];
    player.Eliminated = false;
    player.Connected = false;
    player.SkipTurn = false;
    player.CardsHeld = HandSize;
    Wall[s].Height = StartWall;
    Castle[s].Height = StartCastle;
  }
  if (BattleType != TBattleType::Team) {
    for (int s = 0; s < SeatSlots; ++s) {
      Player[s].Team = static_cast<std::uint8_t>(s);
      CastleTop[s] = s;
    }
  }
  MatchScore = 0;
  MatchClock = 0;
  events_.MatchBegun();
  RefreshPlayable(Player[RoundStartSeat], false);
}

void Match::DealAllHands() {
  for (auto& hand : Hand) {
    for (TCard& card : hand) vlm::AssignCard(card, DrawCardId());
  }
}

void Match::ReadUndealt() {
  undealtCount_ = 0;
  for (int i = 0; i < CatalogueSize; ++i)
    if (!DeckUsage[i]) undealt_[undealtCount_++] = static_cast<std::uint8_t>(i);
}

int Match::DrawCardId() {
  for (;;) {
    if (undealtCount_ < 0) ReadUndealt();
    if (undealtCount_ == 0) {
      // Every card has been dealt: renew the deck, every card not held in a hand goes back in.
      DeckUsage.fill(false);
      for (const auto& hand : Hand) {
        for (const TCard& card : hand) {
          if (!card.SlotEmpty && card.CardId >= 0 && card.CardId < CatalogueSize)
            DeckUsage[card.CardId] = true;
        }
      }
      ReadUndealt();
    }
    // Uniform over the cards not dealt: one of the list, which then fills its place with the last.
    const int k = deck_.Below(undealtCount_);
    const int id = undealt_[k];
    undealt_[k] = undealt_[--undealtCount_];
    if (DeckUsage[id]) {
      undealtCount_ = -1;  // marked dealt from outside since the list was read: read it again
      continue;
    }
    DeckUsage[id] = true;
    return id;
  }
}

bool Match::AssignCard(int seat, int slot, int cardId) {
  if (seat < 0 || seat >= SeatSlots || slot < 0 || slot >= HandSize || cardId < 0 ||
      cardId >= CatalogueSize) {
    return false;
  }
  TCard& card = Hand[seat][slot];
  vlm::AssignCard(card, cardId);
  card.AwaitingDeal = false;
  if (!DeckUsage[cardId]) undealtCount_ = -1;  // the list of undealt cards is read again
  DeckUsage[cardId] = true;
  if (seat != CurrentSeat) return true;
  auto unaffordable = [&](const TCard& c) {
    return c.StoneCost > Stone[seat].Stock || c.ManaCost > Mana[seat].Stock ||
           c.GoldCost > Gold[seat].Stock;
  };
  // A hand locked by this turn's play or discard (a card locked that the seat could pay for)
  // stays locked; otherwise the new card is playable when the seat can pay for it.
  bool handLocked = MatchOver;
  for (const TCard& other : Hand[seat]) {
    if (&other != &card && !other.SlotEmpty && !other.AwaitingDeal && other.Locked &&
        !unaffordable(other)) {
      handLocked = true;
    }
  }
  card.Locked = handLocked || unaffordable(card);
  return true;
}

void Match::RefreshPlayable(const TPlayer& /*seatPlayer*/, bool lockAll) {
  const int c = CurrentSeat;
  for (TCard& card : Hand[c]) {
    card.Locked = lockAll || card.StoneCost > Stone[c].Stock || card.ManaCost > Mana[c].Stock ||
                  card.GoldCost > Gold[c].Stock;
  }
}

bool Match::InPlay(int seat) const {
  return seat >= 0 && seat < SeatCount && !Player[seat].Eliminated;
}

bool Match::IsEnemy(int seat) const {
  return InPlay(seat) && seat != CurrentSeat && Player[seat].Team != Player[CurrentSeat].Team;
}

int Match::EnemyCount() const {
  int count = 0;
  for (int s = 0; s < SeatCount; ++s) count += IsEnemy(s) ? 1 : 0;
  return count;
}

}  // namespace vlm
