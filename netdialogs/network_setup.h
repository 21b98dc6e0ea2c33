// What the host dialog, the session browser and the join-by-address dialog need from the lobby
// and the network roles.
#pragma once

#include <cstdint>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lobbyrows/lobby_session.h"

namespace vlm {

// How a lobby statement ended, as the dialogs tell the player.
struct LobbyOutcome {
  enum class Status { Done, Unreachable, Failed };
  Status status = Status::Done;
  std::string Error;   // Failed: the server's text, for the error dialog
  std::string Reason;  // Unreachable: why, in plain words

  bool Done() const { return status == Status::Done; }
  bool Unreachable() const { return status == Status::Unreachable; }
};

// The main window implements it with the real lobby, which answers later on the window's thread
// (never while the call runs); tests fake it. A dialog that goes back while a statement is under
// way calls the matching Forget, after which that statement's answer changes nothing.
class NetworkSetup {
 public:
  virtual ~NetworkSetup() = default;

  // --- Hosting ---------------------------------------------------------------------------------
  // Opens the host's lobby connection.
  virtual void ContactLobby(std::function<void(const LobbyOutcome&)> done) = 0;
  // The name and password the host's registration will announce (now, or from the battle page).
  virtual void OfferSession(const std::string& name, const std::string& password) = 0;
  // RegisterSession with the offered session and the match's seat count and battle, then the
  // waiting room, and done(Done). Any other outcome changed nothing; the caller tells the player.
  virtual void RegisterSessionAndWait(std::function<void(const LobbyOutcome&)> done) = 0;
  // The offered session without the lobby: with two seats it listens and opens the waiting room
  // (which shows this machine's address) at once, with more the battle page's choice does. False
  // when it could not listen (the player was told).
  virtual bool HostWithoutLobby() = 0;
  virtual void ForgetHostAnswers() = 0;

  // --- Browsing --------------------------------------------------------------------------------
  // The current version's fresh sessions in table order (empty unless Done).
  virtual void ListSessions(
      std::function<void(const LobbyOutcome&, std::vector<LobbySession>&)> done) = 0;
  virtual void ForgetBrowserAnswers() = 0;
  // The browser closed: its lobby connection goes.
  virtual void BrowserClosed() = 0;
  // The client role joins the session's host with the typed password (empty for none):
  // connection, seat count, battle type, waiting room; then done(""), or done(why not) when the
  // host turned the player away ("Wrong password") and nothing changed.
  virtual void JoinSession(const LobbySession& session, const std::string& password,
                           std::function<void(const std::string& refusal)> done) = 0;
  virtual void ForgetJoinAnswers() = 0;

  // --- Without the lobby -----------------------------------------------------------------------
  // Joins the host at `address` ("host" or "host:port"; the port defaults to the game's) as a
  // two-seat game until the host's set-up says otherwise; the name is looked up off the window's
  // thread. done("") once the waiting room opened, else done(the reason in plain words).
  virtual void JoinAddress(const std::string& address, const std::string& password,
                           std::function<void(const std::string& error)> done) = 0;
  // The game's own port (`--port`), which an address without one is joined at.
  virtual uint16_t GamePort() const = 0;
};

}  // namespace vlm
