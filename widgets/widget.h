// The base of every dialog control: its place, state, input hooks and what it reports about
// itself to scripts (name, text, rows).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cursor.h"
#include "platform/next_change.h"

namespace vlm {

class Dialog;

// A mouse event in the widget's own pixels (0, 0 is its top-left corner).
struct MouseInput {
  int x = 0;
  int y = 0;
  int button = SDL_BUTTON_LEFT;
  uint16_t mod = 0;  // KMOD_CTRL, KMOD_SHIFT, ... held at the time
  int clicks = 1;
};

// What a list-like control holds, for scripts: each row's column texts and the selected rows.
struct ListReport {
  std::vector<std::vector<std::string>> rows;
  std::vector<int> selected;
  bool multiple = false;  // several rows may be selected at once
};

// One control of a dialog, placed in the dialog's pixels.
class Widget {
 public:
  explicit Widget(SDL_Rect rect) : rect_(rect) {}
  virtual ~Widget() = default;
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  const SDL_Rect& Rect() const { return rect_; }
  void SetRect(const SDL_Rect& rect) { rect_ = rect; }
  bool Contains(int x, int y) const {
    return x >= rect_.x && y >= rect_.y && x < rect_.x + rect_.w && y < rect_.y + rect_.h;
  }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Reachable with Tab (and focusable by a click).
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
  // Takes the keyboard focus when clicked even if not a tab stop.
  virtual bool Focusable() const { return tabStop_; }
  bool Focused() const;

  Cursor PointerCursor() const { return cursor_; }
  void SetCursor(Cursor cursor) { cursor_ = cursor; }
  virtual Cursor CursorAt(int /*x*/, int /*y*/) const { return cursor_; }

  // How far right of its left edge the widget may paint (a caption longer than its box).
  virtual int DrawWidth() const { return rect_.w; }

  // Draws the widget with its top-left corner at `origin` on the surface; the clip rectangle is
  // already the widget's area.
  virtual void Draw(SDL_Surface* surface, SDL_Point origin) = 0;

  virtual void MouseDown(const MouseInput& /*in*/) {}
  virtual void MouseUp(const MouseInput& /*in*/) {}
  virtual void MouseMove(const MouseInput& /*in*/) {}
  virtual void MouseLeave() {}
  virtual void MouseWheel(int /*rows*/) {}
  // Returns true when the key was used.
  virtual bool KeyDown(SDL_Keycode /*key*/, uint16_t /*mod*/) { return false; }
  virtual void TextInput(std::string_view /*utf8*/) {}
  virtual void FocusChanged(bool /*focused*/) {}
  virtual void Tick(uint64_t /*nowMs*/) {}
  // Whether the widget's picture changed on its own, without input (a caret blinked), since it
  // was last drawn.
  virtual bool Animating() const { return false; }
  // When Tick next has something to do (platform/next_change.h); never by default.
  virtual uint64_t NextChangeMs(uint64_t /*nowMs*/) const { return kNoDeadline; }

  // A pop-up part outside the widget's area (an open drop-down list), in dialog pixels. While
  // the dialog has it as its pop-up, it is drawn over everything and takes the next press; a
  // press elsewhere closes it.
  virtual SDL_Rect PopupRect() const { return {0, 0, 0, 0}; }
  virtual void DrawPopup(SDL_Surface* /*surface*/, SDL_Point /*origin*/) {}
  // A press inside the pop-up, in the pop-up's pixels.
  virtual void PopupPress(const MouseInput& /*in*/) {}
  virtual void PopupMove(const MouseInput& /*in*/) {}
  virtual void PopupClosed() {}

  Dialog* Owner() const { return owner_; }

  // The name the control is known by in scripts and the state dump ("ESess", "<< Back").
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The text the control shows (a caption, the typed text as drawn, the chosen item).
  virtual std::string ReportedText() const { return {}; }
  // Lists and drop-downs: their rows and selection.
  virtual std::optional<ListReport> ReportedList() const { return std::nullopt; }
  // Check boxes: whether the mark is set.
  virtual std::optional<bool> ReportedCheck() const { return std::nullopt; }

 private:
  friend class Dialog;
  SDL_Rect rect_;
  bool visible_ = true;
  bool enabled_ = true;
  bool tabStop_ = false;
  Cursor cursor_ = Cursor::Arrow;
  Dialog* owner_ = nullptr;
  std::string name_;
};

}  // namespace vlm
