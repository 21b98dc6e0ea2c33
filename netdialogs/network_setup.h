// What the host dialog and the session browser need from the lobby and the network roles.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vlm {

// The message line for a lobby that cannot be reached when hosting or joining.
inline constexpr std::string_view kLobbyUnreachableText =
    "All servers are full or no network found. Please try again later.";

// One session row of the lobby, every column as text.
struct ListedSession {
  std::string ID;
  std::string MaxPlayers;
  std::string Players;
  std::string Name;
  std::string GameType;
  std::string IP;
  std::string Pass;  // the stored password digest; empty when the session has none

  bool HasPassword() const { return !Pass.empty(); }
};

// The main window implements it with the real lobby and the host and client roles; tests fake it.
class NetworkSetup {
 public:
  virtual ~NetworkSetup() = default;

  // Whether the lobby answers (a slow or absent one costs a few seconds at most).
  virtual bool ProbeLobby() = 0;
  // The current version's fresh sessions in table order. False, with the server's text in
  // `error`, when the statement failed; `sessions` is then empty.
  virtual bool ListSessions(std::vector<ListedSession>& sessions, std::string& error) = 0;
  // Whether `typed` opens a session that has a password.
  virtual bool PasswordAccepted(const ListedSession& session, std::string_view typed) = 0;

  // The name and password the host's registration will announce (now, or from the battle page).
  virtual void OfferSession(const std::string& name, const std::string& password) = 0;
  // RegisterSession with the offered session, then the waiting room. False when the session
  // could not be registered (the error was shown; nothing else changed).
  virtual bool RegisterSessionAndWait() = 0;
  // The client role joins the session's host: connection, seat count, battle type, waiting room.
  virtual void JoinSession(const ListedSession& session) = 0;
};

}  // namespace vlm
