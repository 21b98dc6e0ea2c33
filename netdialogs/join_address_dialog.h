// "Join by address": the way into a host's game without the lobby, e.g. on a LAN.
#pragma once

#include "widgets/dialog.h"
#include "widgets/label.h"
#include "widgets/line_edit.h"
#include "widgets/push_button.h"
#include "widgets/style.h"

namespace vlm {

class SetupHost;
class NetworkSetup;

// The host's address ("host" or "host:port", the game's own port unless the host said otherwise)
// and, when the host set one, the game's password. "Join" looks the name up off the window's thread
// while the status line says so, then connects and opens the waiting room (kResultOk); a name that
// is not known is told in the status line. "<< Back" closes with kResultCancel and its answer, if
// one is still on its way, changes nothing.
class JoinAddressDialog : public Dialog {
 public:
  static constexpr int kWidth = 280;
  static constexpr int kHeight = 176;
  static constexpr std::size_t kMaxAddress = 80;
  static constexpr const char* kLooking = "Looking for the host\u2026";

  JoinAddressDialog(SetupHost& host, NetworkSetup& network);

  Label Title{{12, 8, kWidth - 24, 18}, "Join by address", style::kGoldLight};
  Label AddressCaption{{12, 34, kWidth - 24, 16}, "", style::kText};  // names the game's port
  LineEdit AddressEdit{{12, 52, kWidth - 24, 20}, "", kMaxAddress};
  Label PasswordCaption{{12, 80, kWidth - 24, 16}, "Password (if the host set one)", style::kText};
  LineEdit PasswordEdit{{12, 98, 150, 20}, "", 20};
  Label InfoLabel{{12, 124, kWidth - 24, 16}, "", style::kWhite};
  PushButton BackButton{{12, 144, 80, 24}, "<< Back", kResultCancel};
  PushButton JoinButton{{kWidth - 92, 144, 80, 24}, "Join", kResultNone};

  bool JoinClicked();
  bool Busy() const { return busy_; }

 protected:
  void Activated() override;
  void Closing() override;
  void DrawBackground(SDL_Surface* surface) override;

 private:
  SetupHost& host_;
  NetworkSetup& network_;
  bool busy_ = false;
};

}  // namespace vlm
