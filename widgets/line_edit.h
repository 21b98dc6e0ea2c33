// The one-line text field.
#pragma once

#include <cstddef>
#include <string>

#include "widgets/widget.h"

namespace vlm {

// A one-line text field with a length limit (in characters), a blinking caret and a selection.
// Keys: typing replaces the selection; Left, Right, Home, End (with Shift to select); Backspace,
// Delete; Ctrl+A selects all; Ctrl+C, Ctrl+X, Ctrl+V use the clipboard. A click places the caret,
// a drag selects, a double click selects all. Taking the focus by Tab selects all.
class LineEdit : public Widget {
 public:
  LineEdit(SDL_Rect rect, std::string text, std::size_t maxLength);

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  std::size_t MaxLength() const { return maxLength_; }
  // Caret and selection as character positions; the selection runs between anchor and caret.
  std::size_t Caret() const;
  std::size_t SelectionStart() const;
  std::size_t SelectionLength() const;
  void SelectAll();
  // Shows every character as `mask` (a password field); 0 shows the text.
  void SetPasswordChar(char mask) { mask_ = mask; }
  // As drawn: a password field reports its mask characters, never the typed text.
  std::string ReportedText() const override { return Shown(); }

  void Draw(SDL_Surface* surface, SDL_Point origin) override;
  void MouseDown(const MouseInput& in) override;
  void MouseMove(const MouseInput& in) override;
  void MouseUp(const MouseInput& in) override;
  bool KeyDown(SDL_Keycode key, uint16_t mod) override;
  void TextInput(std::string_view utf8) override;
  void FocusChanged(bool focused) override;
  void Tick(uint64_t nowMs) override;
  bool Animating() const override { return blinked_; }
  // The caret's next blink (kept going while unfocused, so that it blinks on time once focused).
  uint64_t NextChangeMs(uint64_t) const override { return blinkAt_; }

 private:
  // Byte offsets of the caret and of the selection's other end, always on character starts.
  void Insert(std::string_view utf8);
  void EraseSelection();
  void MoveCaret(std::size_t byte, bool extend);
  std::size_t ByteAtX(int x) const;
  // Where the character at `byte` of the text starts in the field; `shown` is Shown(), made
  // once by the caller, since drawing a frame asks for several places.
  int XOfByte(std::string_view shown, std::size_t byte) const;

  // The text as drawn: itself, or one mask character per character.
  std::string Shown() const;
  std::size_t ShownByte(std::size_t byte) const;

  std::string text_;
  std::size_t maxLength_;
  char mask_ = 0;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
  int scroll_ = 0;  // pixels of text scrolled out at the left
  bool dragging_ = false;
  bool caretOn_ = true;
  bool blinked_ = false;  // the shown caret blinked since the last Draw
  uint64_t blinkAt_ = 0;
};

// Characters (code points) in UTF-8 text.
std::size_t Utf8Length(std::string_view utf8);

}  // namespace vlm
