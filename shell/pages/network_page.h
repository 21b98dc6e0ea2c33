// The network screen: host a game or join one, with the message lines above; while a network
// match this machine lost can still be rejoined, a "Rejoin" button under the others.
#pragma once

#include "shell/pages/menu_page.h"

namespace vlm {

struct GameSprites;
enum class PageRequest;

class NetworkPage : public MenuPage {
 public:
  NetworkPage(PageHost& host, const PageParts& parts);
  // The Rejoin button shows with the others while a ticket is kept.
  void Show(bool on) override;
  void Click(int x, int y) override;
  void Hover(int x, int y) override;
  void Update(int lagCount) override;
  void Draw(SDL_Surface* surface) const override;

  // The Rejoin button is up: a ticket is kept and the page's buttons are shown. While the
  // rejoin runs it stays, dimmed, and takes no clicks.
  bool RejoinShown() const;

 private:
  // The Rejoin button follows the page's buttons and the kept ticket.
  void RefreshRejoin();
  // A modal dialog of the page: the host dialog and the join-by-address dialog are narrower or
  // shorter than the buttons behind them, so those hide while it is open and the dialog stands
  // on the page's backdrop alone.
  void AskAlone(PageRequest request);

  ButtonSprite* hostButton_;
  ButtonSprite* join_;
  ButtonSprite* joinAddress_;  // "Join by Address": the way into a game without the lobby
  ButtonSprite* rejoin_;
  ButtonSprite* back_;
};

}  // namespace vlm
