// The seam to the session lobby: the probe and the insert, join, leave and removal statements.
// Without a lobby (a direct host or join) every step succeeds and does nothing.
#pragma once

#include <string>

#include "lobbyrows/session_ad.h"

namespace vlm::net {

class LobbyLink {
 public:
  virtual ~LobbyLink() = default;
  // ProbeLobby: true when the lobby can be reached.
  virtual bool Probe() { return true; }
  // The session insert; false when it failed (the host then does not listen).
  virtual bool Register(const SessionAd& /*ad*/) { return true; }
  // The join statement: one more player in the row of `localIp`.
  virtual void Joined(const std::string& /*localIp*/) {}
  // A seat freed before the start (its player left, was removed or turned away): one player
  // fewer in the row, so that the session is not listed as full meanwhile.
  virtual void Left(const std::string& /*localIp*/) {}
  // The removal statement: the row of `localIp` leaves the lobby.
  virtual void Remove(const std::string& /*localIp*/) {}
};

}  // namespace vlm::net
