// Whether the rules allow an action that arrives over the network, checked before it is applied
// or relayed, so a stray or forged message changes nothing.
#pragma once

namespace vlm {
class Match;
}

namespace vlm::net {

// Playing the current seat's card in `slot`: an existing, visible, unlocked card, no card
// waiting for a target, the match not over.
bool CanPlay(const Match& m, int slot);
// Choosing `seat` as the target of the waiting card: an enemy in play.
bool CanTarget(const Match& m, int seat);
// Discarding the current seat's card in `slot`: an existing card that may be discarded.
bool CanDiscard(const Match& m, int slot);
// Ending the turn of `seat`: the current seat, the match not over.
bool CanEndTurn(const Match& m, int seat);

}  // namespace vlm::net
