// What the host dialog and the session browser need from the lobby and the network roles.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lobbyrows/lobby_session.h"

namespace vlm {

// The main window implements it with the real lobby and the host and client roles; tests fake it.
class NetworkSetup {
 public:
  virtual ~NetworkSetup() = default;

  // Whether the lobby answers (a slow or absent one costs a few seconds at most).
  virtual bool ProbeLobby() = 0;
  // The current version's fresh sessions in table order. False, with the server's text in
  // `error`, when the statement failed; `sessions` is then empty.
  virtual bool ListSessions(std::vector<LobbySession>& sessions, std::string& error) = 0;
  // Whether `typed` opens a session that has a password.
  virtual bool PasswordAccepted(const LobbySession& session, std::string_view typed) = 0;

  // The name and password the host's registration will announce (now, or from the battle page).
  virtual void OfferSession(const std::string& name, const std::string& password) = 0;
  // RegisterSession with the offered session, then the waiting room. False when the session
  // could not be registered (the error was shown; nothing else changed).
  virtual bool RegisterSessionAndWait() = 0;
  // The client role joins the session's host: connection, seat count, battle type, waiting room.
  virtual void JoinSession(const LobbySession& session) = 0;
};

}  // namespace vlm
