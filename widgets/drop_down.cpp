#include "widgets/drop_down.h"

#include "widgets/dialog.h"
#include "widgets/paint.h"
#include "widgets/style.h"

namespace vlm {

DropDown::DropDown(SDL_Rect rect) : Widget(rect) {
  SetTabStop(true);
  SetCursor(Cursor::Hand);
}

void DropDown::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  if (index_ >= static_cast<int>(items_.size())) index_ = -1;
}

void DropDown::SetItemIndex(int index) {
  index_ = (index >= 0 && index < static_cast<int>(items_.size())) ? index : -1;
}

bool DropDown::Open() const {
  return Owner() && Owner()->Popup() == this;
}

void DropDown::Choose(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  const bool changed = index != index_;
  index_ = index;
  if (changed && onChange_) onChange_();
}

SDL_Rect DropDown::PopupRect() const {
  return {Rect().x, Rect().y + Rect().h, Rect().w,
          static_cast<int>(items_.size()) * kItemHeight + 2};
}

void DropDown::Draw(SDL_Surface* surface, SDL_Point origin) {
  const SDL_Rect r{origin.x, origin.y, Rect().w, Rect().h};
  paint::Fill(surface, r, style::kParchmentLight);
  paint::Bevel(surface, r, style::kStoneDark, style::kParchment, 1);
  paint::Frame(surface, {r.x + 1, r.y + 1, r.w - 2, r.h - 2}, style::kGoldDark);
  const int button = r.h - 4;
  const SDL_Rect arrow{r.x + r.w - button - 2, r.y + 2, button, button};
  paint::Gradient(surface, arrow, style::kWood, style::kWoodDark);
  paint::Bevel(surface, arrow, style::kGold, style::kGoldDark, 1);
  const int cx = arrow.x + arrow.w / 2;
  const int cy = arrow.y + arrow.h / 2 - 1;
  for (int i = 0; i < 4; ++i)
    paint::Fill(surface, {cx - 3 + i, cy + i, 7 - 2 * i, 1}, style::kText);
  const int textY = r.y + (r.h - TextHeight(style::kDialogText)) / 2;
  if (Focused()) {
    paint::Fill(surface, {r.x + 3, r.y + 3, arrow.x - r.x - 4, r.h - 6}, style::kSelection);
    DrawText(surface, r.x + 4, textY, Text(), style::kText, style::kDialogText);
  } else {
    DrawText(surface, r.x + 4, textY, Text(), style::kInk, style::kDialogText);
  }
}

void DropDown::DrawPopup(SDL_Surface* surface, SDL_Point origin) {
  const SDL_Rect p = PopupRect();
  const SDL_Rect r{origin.x, origin.y, p.w, p.h};
  paint::Fill(surface, r, style::kParchmentLight);
  paint::Frame(surface, r, style::kGoldDark);
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    const SDL_Rect row{r.x + 1, r.y + 1 + i * kItemHeight, r.w - 2, kItemHeight};
    const bool hot = i == (hot_ >= 0 ? hot_ : index_);
    if (hot) paint::Fill(surface, row, style::kSelection);
    DrawText(surface, row.x + 3, row.y + (kItemHeight - TextHeight(style::kDialogText)) / 2,
             items_[std::size_t(i)], hot ? style::kText : style::kInk, style::kDialogText);
  }
}

void DropDown::MouseDown(const MouseInput& in) {
  if (in.button != SDL_BUTTON_LEFT || !Owner()) return;
  Owner()->SetPopup(Open() ? nullptr : this);
}

void DropDown::PopupPress(const MouseInput& in) {
  const int item = (in.y - 1) / kItemHeight;
  if (Owner()) Owner()->SetPopup(nullptr);
  Choose(item);
}

void DropDown::PopupMove(const MouseInput& in) {
  hot_ = (in.y - 1) / kItemHeight;
}

bool DropDown::KeyDown(SDL_Keycode key, uint16_t /*mod*/) {
  if (key == SDLK_UP) {
    Choose(index_ <= 0 ? 0 : index_ - 1);
    return true;
  }
  if (key == SDLK_DOWN) {
    Choose(index_ + 1);
    return true;
  }
  if ((key == SDLK_RETURN || key == SDLK_ESCAPE) && Open()) {
    Owner()->SetPopup(nullptr);
    return true;
  }
  return false;
}

std::optional<ListReport> DropDown::ReportedList() const {
  ListReport report;
  for (const std::string& item : items_) report.rows.push_back({item});
  if (index_ >= 0) report.selected.push_back(index_);
  return report;
}

}  // namespace vlm
