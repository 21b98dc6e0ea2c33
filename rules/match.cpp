#include "rules/match.h"
#include "rules/catalogue.h"

namespace vlm {

Match::Match(MatchEvents& events, RandomSource& deck)
    : relay_(*this, events), events_(&events), deck_(deck) {
  ResetSeats();
  for (PlayerRecord& player : state_.Player) {
    player.CardsHeld = HandSize;
    player.Team = 0;
  }
  DealAllHands();
}

Match::Match(const Match& other, MatchEvents& events, RandomSource& deck)
    : state_(other.state_),
      relay_(*this, events),
      events_(&events),
      deck_(deck),
      undealt_(other.undealt_),
      undealtCount_(other.undealtCount_) {}

Match::Match(const Match& other) : Match(other, other.relay_.Target(), other.deck_) {}

Match& Match::operator=(const Match& other) {
  const Door door(*this, "assignment");
  if (this == &other) return *this;
  state_ = other.state_;
  undealt_ = other.undealt_;
  undealtCount_ = other.undealtCount_;
  return *this;
}

void Match::ResetSeats() {
  const Door door(*this, "ResetSeats");
  for (int s = 0; s < SeatSlots; ++s) {
    state_.Player[s].Eliminated = false;
    state_.Wall[s].Height = StartWall;
    state_.Castle[s].Height = StartCastle;
    state_.Stone[s].Stock = StartStone;
    state_.Mana[s].Stock = StartMana;
    state_.Gold[s].Stock = StartGold;
    state_.Stone[s].Production = state_.Mana[s].Production = state_.Gold[s].Production =
        StartProduction;
  }
  state_.MatchOver = false;
  state_.MatchScore = 0;
  state_.MatchWinner = -1;
}

void Match::StartMatch() {
  const Door door(*this, "StartMatch");
  state_.CurrentSeat = 0;
  state_.TargetSeat = 1;
  state_.RoundStartSeat = 0;
  state_.MatchOver = false;
  state_.AwaitingTarget = false;
  for (auto& hand : state_.Hand) {
    for (Card& card : hand) card.SlotEmpty = false;
  }
  state_.DeckUsage.fill(false);
  undealtCount_ = -1;
  DealAllHands();
  for (int s = 0; s < SeatSlots; ++s) {
    PlayerRecord& player = state_.Player[s];
    player.Eliminated = false;
    player.Connected = false;
    player.SkipTurn = false;
    player.CardsHeld = HandSize;
    state_.Wall[s].Height = StartWall;
    state_.Castle[s].Height = StartCastle;
  }
  if (state_.BattleType != BattleKind::Team) {
    for (int s = 0; s < SeatSlots; ++s) {
      state_.Player[s].Team = static_cast<std::uint8_t>(s);
      state_.CastleTop[s] = s;
    }
  }
  state_.MatchScore = 0;
  state_.MatchClock = 0;
  events_->MatchBegun();
  RefreshPlayable(state_.Player[state_.RoundStartSeat], false);
}

void Match::DealAllHands() {
  for (auto& hand : state_.Hand) {
    for (Card& card : hand) vlm::AssignCard(card, DrawCardId());
  }
}

void Match::ReadUndealt() {
  undealtCount_ = 0;
  for (int i = 0; i < CatalogueSize; ++i)
    if (!state_.DeckUsage[i]) undealt_[undealtCount_++] = static_cast<std::uint8_t>(i);
}

int Match::DrawCardId() {
  for (;;) {
    if (undealtCount_ < 0) ReadUndealt();
    if (undealtCount_ == 0) {
      // Every card has been dealt: renew the deck, every card not held in a hand goes back in.
      state_.DeckUsage.fill(false);
      for (const auto& hand : state_.Hand) {
        for (const Card& card : hand) {
          if (!card.SlotEmpty && card.CardId >= 0 && card.CardId < CatalogueSize)
            state_.DeckUsage[card.CardId] = true;
        }
      }
      ReadUndealt();
    }
    // Uniform over the cards not dealt: one of the list, which then fills its place with the last.
    const int k = deck_.Below(undealtCount_);
    const int id = undealt_[k];
    undealt_[k] = undealt_[--undealtCount_];
    if (state_.DeckUsage[id]) {
      undealtCount_ = -1;  // marked dealt from outside since the list was read: read it again
      continue;
    }
    state_.DeckUsage[id] = true;
    return id;
  }
}

bool Match::AssignCard(int seat, int slot, int cardId) {
  const Door door(*this, "AssignCard");
  if (seat < 0 || seat >= SeatSlots || slot < 0 || slot >= HandSize || cardId < 0 ||
      cardId >= CatalogueSize) {
    return false;
  }
  Card& card = state_.Hand[seat][slot];
  vlm::AssignCard(card, cardId);
  card.AwaitingDeal = false;
  if (!state_.DeckUsage[cardId]) undealtCount_ = -1;  // the list of undealt cards is read again
  state_.DeckUsage[cardId] = true;
  if (seat != state_.CurrentSeat) return true;
  auto unaffordable = [&](const Card& c) {
    return c.StoneCost > state_.Stone[seat].Stock || c.ManaCost > state_.Mana[seat].Stock ||
           c.GoldCost > state_.Gold[seat].Stock;
  };
  // A hand locked by this turn's play or discard (a card locked that the seat could pay for)
  // stays locked; otherwise the new card is playable when the seat can pay for it.
  bool handLocked = state_.MatchOver;
  for (const Card& other : state_.Hand[seat]) {
    if (&other != &card && !other.SlotEmpty && !other.AwaitingDeal && other.Locked &&
        !unaffordable(other)) {
      handLocked = true;
    }
  }
  card.Locked = handLocked || unaffordable(card);
  return true;
}

void Match::RefreshPlayable(const PlayerRecord& /*seatPlayer*/, bool lockAll) {
  const int c = state_.CurrentSeat;
  if (lockAll) {
    // After every play but a play-again card's, and after a discard: no cost to compare.
    for (Card& card : state_.Hand[c]) card.Locked = true;
    return;
  }
  const int stone = state_.Stone[c].Stock, mana = state_.Mana[c].Stock, gold = state_.Gold[c].Stock;
#pragma GCC unroll 6
  for (Card& card : state_.Hand[c]) {
    // Bitwise, without a branch on each card.
    card.Locked = (card.StoneCost > stone) | (card.ManaCost > mana) | (card.GoldCost > gold);
  }
}

bool Match::InPlay(int seat) const {
  return seat >= 0 && seat < state_.SeatCount && !state_.Player[seat].Eliminated;
}

bool Match::IsEnemy(int seat) const {
  return InPlay(seat) && seat != state_.CurrentSeat &&
         state_.Player[seat].Team != state_.Player[state_.CurrentSeat].Team;
}

int Match::EnemyCount() const {
  int count = 0;
  for (int s = 0; s < state_.SeatCount; ++s) count += IsEnemy(s) ? 1 : 0;
  return count;
}

}  // namespace vlm
