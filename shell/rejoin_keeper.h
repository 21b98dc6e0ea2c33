// The way back into a network match this machine lost: the ticket "VLM.ini" keeps for it, which
// the network roles hand over as the match runs, and the rejoin it offers on the network screen.
#pragma once

#include <optional>
#include <string>

#include "net/rejoin_ticket.h"

namespace vlm {

namespace net {
class NetSession;
}
struct ShellState;

class RejoinKeeper {
 public:
  // `folder` holds "VLM.ini"; the ticket in it is read at once.
  RejoinKeeper(std::string folder, ShellState& state);
  // The session that rejoins; made after the shell it reports to.
  void UseSession(net::NetSession& net) { net_ = &net; }

  const std::optional<net::RejoinTicket>& Ticket() const { return ticket_; }
  // Reads the file again: another copy of the game may have changed it.
  void Reread();
  // Keeps the ticket, or removes it (nullopt), in the file and here.
  void Keep(const std::optional<net::RejoinTicket>& ticket);

  // Asks the kept ticket's host for the seat back (nothing when no ticket is kept or the session
  // is busy).
  void Rejoin();
  // A rejoin was asked for and its answer has not come (Answered clears it).
  bool Asked() const { return asked_; }
  void Answered() { asked_ = false; }
  // Asked and still on its way: connecting or waiting for the host.
  bool Rejoining() const;

 private:
  std::string folder_;
  ShellState& state_;
  net::NetSession* net_ = nullptr;
  std::optional<net::RejoinTicket> ticket_;
  bool asked_ = false;
};

}  // namespace vlm
