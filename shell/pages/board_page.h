// The board: a running match with its castles, hands, counters and overlays.
#pragma once

#include "shell/pages/page.h"

namespace vlm {

class MainWindow;

class BoardPage : public Page {
 public:
  explicit BoardPage(MainWindow& main) : main_(main) {}
  // Shows or hides the board's sprites; with on the board becomes current.
  void Show(bool on);
  // Hides every board sprite (leaving the board, and every second while another page shows).
  void Hide();
  // No card flies any more.
  void StopCardFlight();

  void Click(int x, int y) override;
  void RightButtonDown(int x, int y) override;
  void Hover(int x, int y) override;
  void Key(SDL_Keycode key, uint16_t mod) override;
  void Update(int lagCount) override;
  void Draw(SDL_Surface* surface) const override;

 private:
  MainWindow& main_;
};

// The board's frame, in two halves: what moves, then the picture.
void BoardUpdate(MainWindow& main, int lagCount);
void BoardDraw(MainWindow& main, SDL_Surface* surface);

}  // namespace vlm
