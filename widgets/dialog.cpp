#include "widgets/dialog.h"

#include <algorithm>

#include "widgets/paint.h"
#include "widgets/style.h"

namespace vlm {

bool Widget::Focused() const {
  return owner_ && owner_->FocusedWidget() == this;
}

Dialog::Dialog(const char* className, SDL_Rect place) : className_(className), place_(place) {}

void Dialog::Add(Widget& widget, std::string name) {
  widget.owner_ = this;
  if (!name.empty()) widget.SetName(std::move(name));
  widgets_.push_back(&widget);
}

Widget* Dialog::FindWidget(std::string_view name) const {
  for (Widget* w : widgets_) {
    if (w->Name() == name) return w;
  }
  return nullptr;
}

void Dialog::SetPopup(Widget* widget) {
  if (popup_ == widget) return;
  Widget* old = popup_;
  popup_ = widget;
  if (old) old->PopupClosed();
}

void Dialog::OnShow() {
  SetPopup(nullptr);
  captured_ = nullptr;
  hovered_ = nullptr;
  // Nothing is under the mouse until it moves: a button left lit at the last closing goes dark.
  for (Widget* w : widgets_) w->MouseLeave();
  heldMods_ = 0;
  focus_ = nullptr;
  for (Widget* w : widgets_) {
    if (w->TabStop() && w->Visible() && w->Enabled()) {
      SetFocus(w);
      break;
    }
  }
  Activated();
}

void Dialog::EndModal(int result) {
  Closing();
  Close(result);
}

void Dialog::SetFocus(Widget* widget) {
  if (widget == focus_) return;
  Widget* old = focus_;
  focus_ = widget;
  if (old) old->FocusChanged(false);
  if (focus_) focus_->FocusChanged(true);
}

void Dialog::DrawBackground(SDL_Surface* surface) {
  paint::Fill(surface, place_, style::kWhite);
}

void Dialog::Draw(SDL_Surface* surface) {
  timerShowed_ = false;
  {
    paint::ClipScope dialogClip(surface, place_);
    DrawBackground(surface);
    for (Widget* w : widgets_) {
      if (!w->Visible()) continue;
      const SDL_Rect area{place_.x + w->Rect().x, place_.y + w->Rect().y, w->DrawWidth(),
                          w->Rect().h};
      paint::ClipScope widgetClip(surface, area);
      w->Draw(surface, {area.x, area.y});
    }
  }
  // An open list may hang below the dialog's edge (the host dialog's seat count does), so it is
  // clipped only to itself, as it is hit-tested.
  if (popup_) {
    const SDL_Rect p = popup_->PopupRect();
    const SDL_Rect area{place_.x + p.x, place_.y + p.y, p.w, p.h};
    paint::ClipScope popupClip(surface, area);
    popup_->DrawPopup(surface, {area.x, area.y});
  }
}

bool Dialog::Animating() const {
  if (timerShowed_) return true;
  for (const Widget* w : widgets_)
    if (w->Visible() && w->Animating()) return true;
  return false;
}

uint64_t Dialog::NextChangeMs(uint64_t nowMs) const {
  uint64_t next = kNoDeadline;
  for (const DialogTimer* t : timers_) next = std::min(next, t->NextMs(nowMs));
  for (const Widget* w : widgets_) next = std::min(next, w->NextChangeMs(nowMs));
  return next;
}

void Dialog::Tick(uint64_t nowMs) {
  for (DialogTimer* t : timers_) {
    if (!Closed() && t->Tick(nowMs)) timerShowed_ = true;
  }
  for (Widget* w : widgets_) w->Tick(nowMs);
}

Widget* Dialog::WidgetAt(int x, int y) const {
  for (auto it = widgets_.rbegin(); it != widgets_.rend(); ++it) {
    if ((*it)->Visible() && (*it)->Contains(x, y)) return *it;
  }
  return nullptr;
}

Cursor Dialog::CursorAt(int x, int y) const {
  const Widget* w = WidgetAt(x - place_.x, y - place_.y);
  if (!w || !w->Enabled()) return Cursor::Arrow;
  return w->CursorAt(x - place_.x - w->Rect().x, y - place_.y - w->Rect().y);
}

uint16_t Dialog::Modifiers() const {
  return static_cast<uint16_t>(SDL_GetModState() | heldMods_);
}

void Dialog::MoveFocus(bool backwards) {
  std::vector<Widget*> stops;
  for (Widget* w : widgets_) {
    if (w->TabStop() && w->Visible() && w->Enabled()) stops.push_back(w);
  }
  if (stops.empty()) return;
  auto it = std::find(stops.begin(), stops.end(), focus_);
  std::size_t index = it == stops.end() ? 0 : static_cast<std::size_t>(it - stops.begin());
  if (it != stops.end()) {
    index = backwards ? (index + stops.size() - 1) % stops.size() : (index + 1) % stops.size();
  }
  SetFocus(stops[index]);
}

void Dialog::Mouse(const SDL_Event& event) {
  const bool motion = event.type == SDL_MOUSEMOTION;
  const int sx = motion ? event.motion.x : event.button.x;
  const int sy = motion ? event.motion.y : event.button.y;
  const int dx = sx - place_.x;
  const int dy = sy - place_.y;
  Widget* under = WidgetAt(dx, dy);
  // The event in the pixels of an area whose top-left corner is (left, top) of the dialog.
  auto relativeTo = [&](int left, int top) {
    MouseInput in;
    in.x = dx - left;
    in.y = dy - top;
    in.mod = Modifiers();
    if (!motion) {
      in.button = event.button.button;
      in.clicks = event.button.clicks;
    }
    return in;
  };
  auto local = [&](Widget* w) { return relativeTo(w->Rect().x, w->Rect().y); };

  if (popup_) {
    const SDL_Rect p = popup_->PopupRect();
    const bool inside = dx >= p.x && dy >= p.y && dx < p.x + p.w && dy < p.y + p.h;
    const MouseInput in = relativeTo(p.x, p.y);
    if (motion) {
      if (inside) popup_->PopupMove(in);
      return;
    }
    if (event.type != SDL_MOUSEBUTTONDOWN) return;
    if (inside) {
      popup_->PopupPress(in);
      return;
    }
    Widget* owner = popup_;
    SetPopup(nullptr);
    if (under == owner) return;  // a press on the closed box only closes its list
  }
  if (motion) {
    if (hovered_ && hovered_ != under && hovered_ != captured_) hovered_->MouseLeave();
    hovered_ = under;
    Widget* target = captured_ ? captured_ : under;
    if (target && target->Enabled()) target->MouseMove(local(target));
    return;
  }
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    if (!under || !under->Enabled()) return;  // outside the dialog or on a disabled control
    if (under->Focusable()) SetFocus(under);
    captured_ = under;
    under->MouseDown(local(under));
    return;
  }
  // Button up: goes to the widget the button went down on.
  Widget* target = captured_;
  captured_ = nullptr;
  if (target && target->Enabled()) target->MouseUp(local(target));
  if (target && target != under) target->MouseLeave();
}

void Dialog::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      Mouse(event);
      break;
    case SDL_MOUSEWHEEL: {
      Widget* target = hovered_ ? hovered_ : focus_;
      if (target && target->Enabled()) target->MouseWheel(-event.wheel.y);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const SDL_Keycode key = event.key.keysym.sym;
      uint16_t bit = 0;
      if (key == SDLK_LCTRL || key == SDLK_RCTRL) bit = KMOD_CTRL;
      if (key == SDLK_LSHIFT || key == SDLK_RSHIFT) bit = KMOD_SHIFT;
      if (bit) {
        heldMods_ = event.type == SDL_KEYDOWN ? (heldMods_ | bit) : (heldMods_ & ~bit);
        break;
      }
      if (event.type == SDL_KEYUP) break;
      const uint16_t mod = static_cast<uint16_t>(event.key.keysym.mod | heldMods_);
      if (key == SDLK_TAB) {
        MoveFocus((mod & KMOD_SHIFT) != 0);
        break;
      }
      const bool used = focus_ && focus_->Enabled() && focus_->KeyDown(key, mod);
      const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
      if (!used && enter && default_ && default_->Visible() && default_->Enabled())
        default_->KeyDown(key, mod);
      break;
    }
    case SDL_TEXTINPUT:
      if (focus_ && focus_->Enabled()) focus_->TextInput(event.text.text);
      break;
    default:
      break;
  }
}

}  // namespace vlm
