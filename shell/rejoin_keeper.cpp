#include "shell/rejoin_keeper.h"

#include <iostream>

#include "net/net_session.h"
#include "profiles/settings.h"
#include "shell/rejoin_ticket_file.h"
#include "shell/shell_state.h"

namespace vlm {

RejoinKeeper::RejoinKeeper(std::string folder, ShellState& state)
    : folder_(std::move(folder)), state_(state), ticket_(ReadRejoinTicket(folder_)) {}

void RejoinKeeper::Reread() {
  ticket_ = ReadRejoinTicket(folder_);
}

void RejoinKeeper::Keep(const std::optional<net::RejoinTicket>& ticket) {
  const IniWrite written =
      ticket ? KeepRejoinTicket(folder_, *ticket) : ForgetRejoinTicket(folder_);
  Reread();
  // Said without the ticket itself: the token is a secret.
  if (!written) std::cerr << UnableToWriteText(SettingsPath(folder_), written.error) << "\n";
}

void RejoinKeeper::Rejoin() {
  Reread();  // the file as it is now
  if (!ticket_ || !net_ || Rejoining() || net_->Networked() ||
      net_->Joining() != net::ClientPhase::Idle || net_->Hosting() != net::HostPhase::Idle)
    return;
  const net::RejoinTicket ticket = *ticket_;
  asked_ = true;
  state_.AddLine("Rejoining the game at " + ticket.host + ":" + std::to_string(ticket.port) +
                 "...");
  // A ticket refused at once (damaged) has been told and withdrawn already.
  if (!net_->Rejoin(ticket) || net_->Joining() == net::ClientPhase::Idle) asked_ = false;
}

bool RejoinKeeper::Rejoining() const {
  return asked_ && net_ && net_->Joining() != net::ClientPhase::Idle &&
         net_->Joining() != net::ClientPhase::Running;
}

}  // namespace vlm
