// A lobby and network roles stand-in for the network dialogs: canned sessions, recorded calls.
#pragma once

#include <string>
#include <vector>

#include "netdialogs/network_setup.h"

namespace vlm::testing {

class FakeNetwork : public NetworkSetup {
 public:
  bool ProbeLobby() override {
    calls.push_back("probe");
    return reachable;
  }
  bool ListSessions(std::vector<LobbySession>& out, std::string& error) override {
    calls.push_back("list");
    out.clear();
    if (!listError.empty()) {
      error = listError;
      return false;
    }
    out = sessions;
    return true;
  }
  // The fake keeps the password itself in Pass; the real lobby keeps a digest.
  bool PasswordAccepted(const LobbySession& session, std::string_view typed) override {
    return session.Pass == typed;
  }
  void OfferSession(const std::string& name, const std::string& password) override {
    calls.push_back("offer:" + name + ":" + password);
  }
  bool RegisterSessionAndWait() override {
    calls.push_back("register");
    return registers;
  }
  void JoinSession(const LobbySession& session) override { calls.push_back("join:" + session.IP); }

  bool reachable = true;
  bool registers = true;
  std::string listError;
  std::vector<LobbySession> sessions;
  std::vector<std::string> calls;
};

}  // namespace vlm::testing
