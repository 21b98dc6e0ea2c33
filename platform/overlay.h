// A modal dialog drawn inside the game surface, on top of the page behind it.
//
// Loop::RunModal shows one: while it is open the page keeps being drawn and every loop timer keeps
// firing; after each frame the loop draws the open overlays, oldest first, and hands every input
// event to the topmost one only. The overlay keeps its own keyboard focus.
//
// Dialog timers: the loop calls Tick(now) once per frame on every open overlay, so a dialog can
// run its own timers by comparing times (frames come every 10 ms while a dialog's NextChangeMs
// asks for them, and at the times it names). A dialog may also register
// named loop timers while open (Loop::AddTimer / RemoveTimer).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/cursor.h"
#include "platform/next_change.h"

namespace vlm {

// Dialog results, numbered like the classic modal results.
enum : int { kResultNone = 0, kResultOk = 1, kResultCancel = 2 };

class Overlay {
 public:
  virtual ~Overlay() = default;

  // The dialog's class name as the state dump shows it ("TdOptions", "message", ...).
  virtual const char* ClassName() const = 0;
  // Draws the dialog onto the surface (800 x 600) at its own place.
  virtual void Draw(SDL_Surface* surface) = 0;
  // One input event in surface pixels; call Close(result) to end the dialog.
  virtual void HandleEvent(const SDL_Event& event) = 0;
  // Once per frame while open.
  virtual void Tick(uint64_t nowMs) { (void)nowMs; }
  // Whether the dialog's picture may change without an input event (a caret, a timer, an
  // animation): the frame is then drawn again. A dialog that only changes on input says false.
  virtual bool Animating() const { return true; }
  // When Tick next has something to do (next_change.h): the loop may sleep until then. A dialog
  // that does not say is ticked every frame.
  virtual uint64_t NextChangeMs(uint64_t nowMs) const {
    (void)nowMs;
    return kEveryFrame;
  }
  // Called when RunModal shows the dialog (after Closed() was cleared).
  virtual void OnShow() {}
  // The pointer to show at surface position (x, y) while this dialog is on top.
  virtual Cursor CursorAt(int x, int y) const {
    (void)x;
    (void)y;
    return Cursor::Arrow;
  }
  // The text of a message box; empty for other dialogs.
  virtual std::string Message() const { return {}; }

  bool Closed() const { return closed_; }
  int Result() const { return result_; }
  void Close(int result) {
    result_ = result;
    closed_ = true;
  }
  // Used by Loop::RunModal when the dialog is shown again.
  void Reopen() {
    closed_ = false;
    result_ = kResultNone;
  }

 private:
  bool closed_ = false;
  int result_ = kResultNone;
};

}  // namespace vlm
