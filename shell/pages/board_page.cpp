#include "shell/pages/board_page.h"

#include "shell/main_window.h"

namespace vlm {

void BoardPage::Show(bool on) {
  main_.ShowBoard(on);
}
void BoardPage::Hide() {
  main_.HideBoard();
}
void BoardPage::StopCardFlight() {
  main_.FlyingCard.CardId = -1;
}
void BoardPage::Click(int x, int y) {
  main_.BoardClick(x, y);
}
void BoardPage::RightButtonDown(int x, int y) {
  main_.BoardRightButton(x, y);
}
void BoardPage::Hover(int x, int y) {
  main_.BoardHover(x, y);
}
void BoardPage::Key(SDL_Keycode key, uint16_t mod) {
  main_.BoardKey(key, mod);
}
void BoardPage::Update(int lagCount) {
  BoardUpdate(main_, lagCount);
}
void BoardPage::Draw(SDL_Surface* surface) const {
  BoardDraw(main_, surface);
}

}  // namespace vlm
