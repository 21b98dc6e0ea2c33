// The modal dialog drawn inside the game surface, and its widgets' focus and mouse routing.
#pragma once

#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/overlay.h"
#include "widgets/dialog_timer.h"
#include "widgets/widget.h"

namespace vlm {

// A borderless modal dialog drawn on the game surface at its own place, on top of the page.
// It owns the keyboard focus while open: clicks outside it are ignored, Tab and Shift+Tab walk
// the tab stops in the order the widgets were added, keys go to the focused widget.
class Dialog : public Overlay {
 public:
  Dialog(const char* className, SDL_Rect place);

  const char* ClassName() const override { return className_; }
  void Draw(SDL_Surface* surface) override;
  void HandleEvent(const SDL_Event& event) override;
  void Tick(uint64_t nowMs) override;
  // When a timer or a shown widget changed the dialog's picture on its own (a caret blinked)
  // since the dialog was last drawn; otherwise it changes only on input.
  bool Animating() const override;
  // The soonest of its running timers and of its shown widgets' own changes.
  uint64_t NextChangeMs(uint64_t nowMs) const override;
  void OnShow() override;
  Cursor CursorAt(int x, int y) const override;

  // Where the dialog lies on the surface.
  const SDL_Rect& Place() const { return place_; }
  void MoveTo(int x, int y) {
    place_.x = x;
    place_.y = y;
  }
  // A dialog that shows a part only at times (a status band) grows and shrinks with it.
  void Resize(int w, int h) {
    place_.w = w;
    place_.h = h;
  }

  // Ends the dialog with `result`: Closing runs, then the modal loop returns the result.
  void EndModal(int result);

  void SetFocus(Widget* widget);
  Widget* FocusedWidget() const { return focus_; }
  // The widget that takes Enter when the focused one has no use for it (the button that confirms
  // a dialog whose text field has the focus).
  void SetDefaultWidget(Widget* widget) { default_ = widget; }

  // Opens `widget`'s pop-up (null closes the open one, which is told by PopupClosed).
  void SetPopup(Widget* widget);
  Widget* Popup() const { return popup_; }

  // The widget whose area holds the dialog point (x, y), topmost first; null for none.
  Widget* WidgetAt(int x, int y) const;
  // Every widget, in the order added (the drawing order).
  const std::vector<Widget*>& Widgets() const { return widgets_; }
  // The widget reported under `name`, or null.
  Widget* FindWidget(std::string_view name) const;

 protected:
  // Widgets are drawn in the order added; the dialog does not own them.
  // `name` is what scripts and the state dump call the widget.
  void Add(Widget& widget, std::string name = {});
  void AddTimer(DialogTimer& timer) { timers_.push_back(&timer); }

  // Run each time the dialog is shown, and when it closes.
  virtual void Activated() {}
  virtual void Closing() {}
  // Drawn before the widgets (default: white, the client colour).
  virtual void DrawBackground(SDL_Surface* surface);

 private:
  void MoveFocus(bool backwards);
  void Mouse(const SDL_Event& event);
  uint16_t Modifiers() const;

  const char* className_;
  SDL_Rect place_;
  std::vector<Widget*> widgets_;
  std::vector<DialogTimer*> timers_;
  bool timerShowed_ = false;  // a timer changed what the dialog shows since the last Draw
  Widget* focus_ = nullptr;
  Widget* default_ = nullptr;
  Widget* captured_ = nullptr;  // the widget a button went down on
  Widget* hovered_ = nullptr;
  Widget* popup_ = nullptr;
  uint16_t heldMods_ = 0;  // modifiers seen in key events (scripts send no real keys)
};

}  // namespace vlm
