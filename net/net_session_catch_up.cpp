// Machines that disagree notice it and catch up: after every turn change the host sends the
// digest of its match; a client whose own digest differs asks for the whole match and takes it
// up.
#include "net/net_session.h"
#include "rules/match.h"
#include "rules/match_snapshot.h"

namespace vlm::net {

void NetSession::SendDigest() {
  if (hostPhase_ != HostPhase::Running) return;
  ++digestsSent_;
  SendToAll({WireCode::Digest, -1, -1, 0, DigestText(MatchDigest(match_))});
}

void NetSession::SendSnapshot(TcpConnection& connection) {
  SendTo(connection, {WireCode::Snapshot, -1, -1, 0, EncodeSnapshot(TakeSnapshot(match_))});
}

void NetSession::SnapshotAsked(TcpConnection& connection, Peer& peer) {
  if (peer.sentSnapshot && peer.snapshotAtDigest == digestsSent_) return;
  peer.sentSnapshot = true;
  peer.snapshotAtDigest = digestsSent_;
  SendSnapshot(connection);
}

bool NetSession::DigestItem(const WireMessage& m) {
  if (clientPhase_ != ClientPhase::Running) return true;
  // This machine's own discards and ends of turn take effect before the host has them: until
  // their echoes are back it stands ahead of the digest, which the next turn change compares.
  if (unechoedPlays_ > 0 || unechoedDiscards_ > 0 || unechoedEnds_ > 0) return true;
  if (m.Text == DigestText(MatchDigest(match_))) return true;
  // Still waiting for the host's match: asked again, in case the host took the last question
  // for one too many (it answers once per digest).
  if (!catchingUp_) shell_.AddChatLine(kOutOfStepLine);
  catchingUp_ = true;
  SendToHost({WireCode::StateRequest, -1, -1, 0, {}});
  return true;
}

bool NetSession::SnapshotItem(const WireMessage& m) {
  if (clientPhase_ != ClientPhase::Running) return true;
  // Checked as any of the host's input: a snapshot that is no match of the seats joined cannot
  // be followed.
  const std::optional<MatchSnapshot> snapshot = DecodeSnapshot(m.Text);
  if (!snapshot || snapshot->SeatCount != joinedSeatCount_ || !match_.Resume(*snapshot)) {
    CannotFollow();
    return false;
  }
  catchingUp_ = false;
  // What this machine did ahead of the host is not in the host's match yet: its echoes are
  // applied as any other seat's.
  unechoedDiscards_ = unechoedEnds_ = 0;
  shell_.MatchResumed();
  return true;
}

}  // namespace vlm::net
