// Where a machine stands in a network session. Each role's phase changes in one place only
// (NetSession::Enter); everything else asks the phase.
#pragma once

#include <string_view>

namespace vlm::net {

enum class HostPhase {
  Idle,            // not hosting
  Waiting,         // listening; the waiting room fills its seats
  ArrangingTeams,  // every seat joined; the host arranges a Team battle's sides
  Running,         // the set-up went out; the match is played
};

enum class ClientPhase {
  Idle,        // not joined
  Connecting,  // connecting to the host, or connected and announced, no seat number yet
  Seated,      // the host named this machine's seat; waiting for the set-up
  Running,     // the set-up arrived; the match is played
  Leaving,     // this machine's departure went out; waiting for the host's confirmation
};

std::string_view PhaseName(HostPhase phase);
std::string_view PhaseName(ClientPhase phase);

}  // namespace vlm::net
