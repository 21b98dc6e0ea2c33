#include "widgets/line_edit.h"

#include <algorithm>

#include "widgets/paint.h"
#include "widgets/style.h"

namespace vlm {
namespace {

constexpr int kPadding = 4;
constexpr uint64_t kBlinkMs = 530;

bool Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t NextChar(const std::string& text, std::size_t byte) {
  if (byte >= text.size()) return text.size();
  ++byte;
  while (byte < text.size() && Continuation(text[byte])) ++byte;
  return byte;
}

std::size_t PrevChar(const std::string& text, std::size_t byte) {
  if (byte == 0) return 0;
  --byte;
  while (byte > 0 && Continuation(text[byte])) --byte;
  return byte;
}

std::size_t CharIndex(const std::string& text, std::size_t byte) {
  return Utf8Length(std::string_view(text).substr(0, byte));
}

}  // namespace

std::size_t Utf8Length(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return !Continuation(c); }));
}

LineEdit::LineEdit(SDL_Rect rect, std::string text, std::size_t maxLength)
    : Widget(rect), maxLength_(maxLength) {
  SetTabStop(true);
  SetText(std::move(text));
}

void LineEdit::SetText(std::string text) {
  text_.clear();
  caret_ = anchor_ = 0;
  Insert(text);
  caret_ = anchor_ = text_.size();
}

std::size_t LineEdit::Caret() const {
  return CharIndex(text_, caret_);
}
std::size_t LineEdit::SelectionStart() const {
  return CharIndex(text_, std::min(caret_, anchor_));
}
std::size_t LineEdit::SelectionLength() const {
  return CharIndex(text_, std::max(caret_, anchor_)) - SelectionStart();
}

void LineEdit::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

void LineEdit::EraseSelection() {
  const auto from = std::min(caret_, anchor_);
  const auto to = std::max(caret_, anchor_);
  text_.erase(from, to - from);
  caret_ = anchor_ = from;
}

void LineEdit::Insert(std::string_view utf8) {
  EraseSelection();
  const std::size_t room = maxLength_ - std::min(maxLength_, Utf8Length(text_));
  std::string piece;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) continue;  // no control characters
    if (!Continuation(c)) {
      if (chars == room) break;
      ++chars;
    }
    piece += c;
  }
  text_.insert(caret_, piece);
  caret_ = anchor_ = caret_ + piece.size();
}

void LineEdit::MoveCaret(std::size_t byte, bool extend) {
  caret_ = byte;
  if (!extend) anchor_ = byte;
  caretOn_ = true;
}

bool LineEdit::KeyDown(SDL_Keycode key, uint16_t mod) {
  const bool shift = (mod & KMOD_SHIFT) != 0;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool hasSelection = caret_ != anchor_;
  switch (key) {
    case SDLK_LEFT:
      MoveCaret(PrevChar(text_, caret_), shift);
      return true;
    case SDLK_RIGHT:
      MoveCaret(NextChar(text_, caret_), shift);
      return true;
    case SDLK_HOME:
      MoveCaret(0, shift);
      return true;
    case SDLK_END:
      MoveCaret(text_.size(), shift);
      return true;
    case SDLK_BACKSPACE:
      if (!hasSelection) anchor_ = PrevChar(text_, caret_);
      EraseSelection();
      return true;
    case SDLK_DELETE:
      if (!hasSelection) anchor_ = NextChar(text_, caret_);
      EraseSelection();
      return true;
    default:
      break;
  }
  if (!ctrl) return false;
  if (key == SDLK_a) {
    SelectAll();
    return true;
  }
  const auto from = std::min(caret_, anchor_);
  const std::string selected = text_.substr(from, std::max(caret_, anchor_) - from);
  if ((key == SDLK_c || key == SDLK_x) && hasSelection && !mask_) {
    SDL_SetClipboardText(selected.c_str());
    if (key == SDLK_x) EraseSelection();
    return true;
  }
  if (key == SDLK_v && SDL_HasClipboardText()) {
    char* clip = SDL_GetClipboardText();
    Insert(clip ? clip : "");
    SDL_free(clip);
    return true;
  }
  return false;
}

void LineEdit::TextInput(std::string_view utf8) {
  Insert(utf8);
}

void LineEdit::FocusChanged(bool focused) {
  if (focused && !dragging_) SelectAll();
  caretOn_ = true;
}

void LineEdit::Tick(uint64_t nowMs) {
  if (nowMs >= blinkAt_) {
    caretOn_ = !caretOn_;
    blinkAt_ = nowMs + kBlinkMs;
    if (Focused()) blinked_ = true;  // an unfocused field shows no caret
  }
}

std::string LineEdit::Shown() const {
  return mask_ ? std::string(Utf8Length(text_), mask_) : text_;
}

std::size_t LineEdit::ShownByte(std::size_t byte) const {
  return mask_ ? CharIndex(text_, byte) : byte;
}

int LineEdit::XOfByte(std::string_view shown, std::size_t byte) const {
  return kPadding - scroll_ + TextWidth(shown.substr(0, ShownByte(byte)), style::kDialogText);
}

std::size_t LineEdit::ByteAtX(int x) const {
  const std::string shown = Shown();
  std::size_t best = 0;
  int bestDistance = std::abs(XOfByte(shown, 0) - x);
  for (std::size_t b = NextChar(text_, 0); b <= text_.size(); b = NextChar(text_, b)) {
    const int distance = std::abs(XOfByte(shown, b) - x);
    if (distance < bestDistance) {
      best = b;
      bestDistance = distance;
    }
    if (b == text_.size()) break;
  }
  return best;
}

void LineEdit::MouseDown(const MouseInput& in) {
  if (in.button != SDL_BUTTON_LEFT) return;
  if (in.clicks >= 2) {
    SelectAll();
    return;
  }
  dragging_ = true;
  MoveCaret(ByteAtX(in.x), (in.mod & KMOD_SHIFT) != 0);
}

void LineEdit::MouseMove(const MouseInput& in) {
  if (dragging_) MoveCaret(ByteAtX(in.x), true);
}

void LineEdit::MouseUp(const MouseInput& /*in*/) {
  dragging_ = false;
}

void LineEdit::Draw(SDL_Surface* surface, SDL_Point origin) {
  blinked_ = false;
  const SDL_Rect r{origin.x, origin.y, Rect().w, Rect().h};
  paint::Fill(surface, r, style::kParchmentLight);
  paint::Bevel(surface, r, style::kStoneDark, style::kParchment, 1);
  paint::Frame(surface, {r.x + 1, r.y + 1, r.w - 2, r.h - 2}, style::kGoldDark);

  // Keep the caret inside the field.
  const std::string shown = Shown();
  const int inner = r.w - 2 * kPadding;
  const int caretText = XOfByte(shown, caret_) + scroll_ - kPadding;
  if (caretText - scroll_ > inner) scroll_ = caretText - inner;
  if (caretText < scroll_) scroll_ = caretText;

  paint::ClipScope clip(surface, {r.x + 2, r.y + 2, r.w - 4, r.h - 4});
  const int textY = r.y + (r.h - TextHeight(style::kDialogText)) / 2;
  const auto from = std::min(caret_, anchor_);
  const auto to = std::max(caret_, anchor_);
  if (from != to && Focused()) {
    const int x0 = r.x + XOfByte(shown, from);
    const int x1 = r.x + XOfByte(shown, to);
    paint::Fill(surface, {x0, r.y + 3, x1 - x0, r.h - 6}, style::kSelection);
  }
  DrawText(surface, r.x + XOfByte(shown, 0), textY, shown, style::kInk, style::kDialogText);
  if (from != to && Focused()) {
    DrawText(surface, r.x + XOfByte(shown, from), textY,
             std::string_view(shown).substr(ShownByte(from), ShownByte(to) - ShownByte(from)),
             style::kText, style::kDialogText);
  }
  if (Focused() && caretOn_) {
    paint::Fill(surface, {r.x + XOfByte(shown, caret_), r.y + 4, 1, r.h - 8}, style::kInk);
  }
}

}  // namespace vlm
