// The waiting room of a network match: the session's name, battle and free seats, every seat's
// player with portrait and state, and on the host a mark beside each joined player that sends
// that player away.
#pragma once

#include <array>
#include <string>

#include <SDL.h>

#include "rules/gtypes.h"
#include "shell/pages/menu_page.h"

namespace vlm {

struct GameSprites;

class WaitingRoomPage : public MenuPage {
 public:
  WaitingRoomPage(PageHost& host, const PageParts& parts);
  // With on the notes of who sat where start afresh.
  void Show(bool on) override;
  // The session's name as the lobby lists it; empty: the host's address is shown instead.
  void SetSessionName(const std::string& name) { sessionName_ = name; }
  void SetHostAddress(const std::string& address) { hostAddress_ = address; }

  void Click(int x, int y) override;
  void Hover(int x, int y) override;
  void Update(int lagCount) override;
  void Draw(SDL_Surface* surface) const override;
  uint64_t PointerLook() const override;

  // What a seat shows, in words.
  std::string SeatState(int seat) const;
  // A seat's panel, and the host's remove mark on it (empty when it has none).
  SDL_Rect SeatPanel(int seat) const;
  SDL_Rect RemoveMark(int seat) const;
  // "War, 3 seats: 1 free" and the like.
  std::string BattleLine() const;

 private:
  bool Hosting() const;
  // The seat's player lost the connection and the seat is held for them.
  bool Held(int seat) const;
  void DrawSeat(SDL_Surface* surface, int seat) const;
  // Players who came or went since the last frame get a message line.
  void NoteDepartures();

  ButtonSprite* back_;
  std::string sessionName_;
  std::string hostAddress_;
  // The players seen in the seats at the last frame, for the lines about who left.
  std::array<std::string, SeatSlots> seen_{};
  int removed_ = -1;  // the seat this host just freed, told in its own words
};

}  // namespace vlm
