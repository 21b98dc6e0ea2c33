#include "net/lobby_browser.h"

namespace vlm {

JoinVerdict CheckJoin(const LobbySession& session, std::string_view typedPassword) {
  if (!SessionPasswordAccepted(session, typedPassword)) return JoinVerdict::WrongPassword;
  return SessionHasFreeSeat(session) ? JoinVerdict::Ok : JoinVerdict::SessionFull;
}

std::string_view JoinVerdictText(JoinVerdict verdict) {
  switch (verdict) {
    case JoinVerdict::WrongPassword:
      return "Wrong password";
    case JoinVerdict::SessionFull:
      return "Session full";
    case JoinVerdict::Ok:
      return "OK";
  }
  return "";
}

}  // namespace vlm
