#include "widgets/list_box.h"

#include <algorithm>
#include <cctype>

#include "widgets/paint.h"
#include "widgets/style.h"

namespace vlm {
namespace {

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) <
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

ListBox::ListBox(SDL_Rect rect, Selection mode, bool sorted)
    : Widget(rect), mode_(mode), sorted_(sorted) {
  SetCursor(Cursor::Hand);
}

ListBox::~ListBox() {
  SDL_FreeSurface(canvas_);
}

int ListBox::Add(std::string row) {
  auto at = rows_.end();
  if (sorted_) at = std::upper_bound(rows_.begin(), rows_.end(), row, LessIgnoringCase);
  const int index = static_cast<int>(at - rows_.begin());
  rows_.insert(at, std::move(row));
  selected_.insert(selected_.begin() + index, 0);
  if (current_ >= index) ++current_;
  if (anchor_ >= index && anchor_ < Count() - 1) ++anchor_;
  dirty_ = true;
  return index;
}

void ListBox::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  rows_.erase(rows_.begin() + index);
  selected_.erase(selected_.begin() + index);
  if (current_ > index || current_ >= Count()) --current_;
  if (anchor_ > index) --anchor_;
  ClampTop();
  dirty_ = true;
}

void ListBox::Clear() {
  rows_.clear();
  selected_.clear();
  current_ = -1;
  anchor_ = 0;
  top_ = 0;
  dirty_ = true;
}

void ListBox::SetCurrent(int index) {
  current_ = (index >= 0 && index < Count()) ? index : -1;
  if (current_ >= 0) ShowRow(current_);
  dirty_ = true;
}

bool ListBox::Selected(int index) const {
  return index >= 0 && index < Count() && selected_[static_cast<std::size_t>(index)];
}

void ListBox::SetSelected(int index, bool selected) {
  if (index < 0 || index >= Count()) return;
  if (mode_ == Selection::Single && selected) std::fill(selected_.begin(), selected_.end(), 0);
  selected_[static_cast<std::size_t>(index)] = selected ? 1 : 0;
  if (selected) anchor_ = index;
  dirty_ = true;
}

int ListBox::SelectedCount() const {
  return static_cast<int>(std::count(selected_.begin(), selected_.end(), 1));
}

int ListBox::FirstSelected() const {
  const auto it = std::find(selected_.begin(), selected_.end(), 1);
  return it == selected_.end() ? -1 : static_cast<int>(it - selected_.begin());
}

void ListBox::SetItemIndex(int index) {
  std::fill(selected_.begin(), selected_.end(), 0);
  if (index < 0 || index >= Count()) {
    dirty_ = true;
    return;
  }
  SetSelected(index, true);
  SetCurrent(index);
}

int ListBox::VisibleRows() const {
  return std::max(1, Inside().h / kRowHeight);
}

bool ListBox::ScrollBarShown() const {
  return Count() * kRowHeight > Inside().h;
}

int ListBox::MaxTop() const {
  return std::max(0, Count() - VisibleRows());
}

void ListBox::ClampTop() {
  top_ = std::clamp(top_, 0, MaxTop());
}

void ListBox::SetTopRow(int row) {
  top_ = row;
  ClampTop();
  dirty_ = true;
}

void ListBox::ShowRow(int row) {
  if (row < top_) top_ = row;
  if (row >= top_ + VisibleRows()) top_ = row - VisibleRows() + 1;
  ClampTop();
}

void ListBox::LayoutScroll() {
  const SDL_Rect inside = Inside();
  scroll_.Layout({inside.x + inside.w - ScrollBar::kWidth, inside.y, ScrollBar::kWidth, inside.h},
                 Count(), VisibleRows(), top_);
}

SDL_Surface* ListBox::Canvas() {
  SDL_Rect inside = Inside();
  if (ScrollBarShown()) inside.w -= ScrollBar::kWidth;
  inside.w = std::max(inside.w, 1);
  inside.h = std::max(inside.h, 1);
  if (!canvas_ || canvas_->w != inside.w || canvas_->h != inside.h) {
    SDL_FreeSurface(canvas_);
    canvas_ = SDL_CreateRGBSurfaceWithFormat(0, inside.w, inside.h, 16, SDL_PIXELFORMAT_RGB565);
    if (canvas_) paint::Fill(canvas_, {0, 0, inside.w, inside.h}, style::kWhite);
    dirty_ = true;
    ++canvasVersion_;
  }
  return canvas_;
}

bool ListBox::PaintWhenEmpty(const Painter& paint) {
  if (Count() > 0) return false;
  SDL_Surface* canvas = Canvas();
  if (!canvas || emptyPaintedOn_ == canvasVersion_) return false;
  paint(canvas);
  emptyPaintedOn_ = canvasVersion_;
  return true;
}

void ListBox::Draw(SDL_Surface* surface, SDL_Point origin) {
  SDL_Surface* canvas = Canvas();
  if (!canvas) return;
  if (dirty_) {
    dirty_ = false;
    ++canvasVersion_;
    if (Count() > 0 && painter_) {
      painter_(canvas);
    } else {
      paint::Fill(canvas, {0, 0, canvas->w, canvas->h}, style::kWhite);
    }
  }
  const SDL_Rect r{origin.x, origin.y, Rect().w, Rect().h};
  paint::Frame(surface, r, Focused() ? style::kGold : style::kGoldDark);
  SDL_Rect to{r.x + 1, r.y + 1, canvas->w, canvas->h};
  SDL_BlitSurface(canvas, nullptr, surface, &to);
  if (ScrollBarShown()) {
    LayoutScroll();
    scroll_.Draw(surface, origin);
  }
}

void ListBox::SelectRun(int from, int to) {
  for (int i = std::min(from, to); i <= std::max(from, to); ++i) {
    selected_[static_cast<std::size_t>(i)] = 1;
  }
}

void ListBox::Choose(int row, uint16_t mod, bool keyboard) {
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool shift = (mod & KMOD_SHIFT) != 0;
  if (mode_ == Selection::Single) {
    std::fill(selected_.begin(), selected_.end(), 0);
    selected_[static_cast<std::size_t>(row)] = 1;
  } else if (shift) {
    if (!ctrl) std::fill(selected_.begin(), selected_.end(), 0);
    SelectRun(anchor_, row);
  } else if (ctrl) {
    if (!keyboard) {
      auto& flag = selected_[static_cast<std::size_t>(row)];
      flag = flag ? 0 : 1;
      anchor_ = row;
    }
  } else {
    std::fill(selected_.begin(), selected_.end(), 0);
    selected_[static_cast<std::size_t>(row)] = 1;
    anchor_ = row;
  }
  current_ = row;
  ShowRow(row);
  dirty_ = true;
}

void ListBox::MouseDown(const MouseInput& in) {
  if (in.button != SDL_BUTTON_LEFT) return;
  if (ScrollBarShown()) {
    LayoutScroll();
    const auto hit = scroll_.Press(in.x, in.y);
    if (hit.used) {
      SetTopRow(hit.top);
      return;
    }
  }
  const int row = top_ + (in.y - Inside().y) / kRowHeight;
  if (in.y < Inside().y || row < 0 || row >= Count()) return;
  Choose(row, in.mod, false);
  if (onClick_) onClick_();
}

void ListBox::MouseMove(const MouseInput& in) {
  const auto hit = scroll_.Drag(in.y);
  if (hit.used) SetTopRow(hit.top);
}

void ListBox::MouseUp(const MouseInput& /*in*/) {
  scroll_.Release();
}

void ListBox::MouseWheel(int rows) {
  SetTopRow(top_ + 3 * rows);
}

bool ListBox::KeyDown(SDL_Keycode key, uint16_t mod) {
  if (Count() == 0) return false;
  int row = std::max(current_, 0);
  switch (key) {
    case SDLK_UP:
      row = current_ < 0 ? 0 : row - 1;
      break;
    case SDLK_DOWN:
      row = current_ < 0 ? 0 : row + 1;
      break;
    case SDLK_PAGEUP:
      row -= VisibleRows() - 1;
      break;
    case SDLK_PAGEDOWN:
      row += VisibleRows() - 1;
      break;
    case SDLK_HOME:
      row = 0;
      break;
    case SDLK_END:
      row = Count() - 1;
      break;
    case SDLK_SPACE:
      if (mode_ != Selection::Extended || current_ < 0) return false;
      if (mod & KMOD_CTRL) {
        SetSelected(current_, !Selected(current_));
      } else {
        Choose(current_, mod, false);
      }
      if (onClick_) onClick_();
      return true;
    default:
      return false;
  }
  Choose(std::clamp(row, 0, Count() - 1), mod, true);
  if (onClick_) onClick_();
  return true;
}

void ListBox::FocusChanged(bool /*focused*/) {
  dirty_ = true;
}

std::optional<ListReport> ListBox::ReportedList() const {
  ListReport report;
  report.multiple = mode_ == Selection::Extended;
  for (int r = 0; r < Count(); ++r) {
    report.rows.push_back({Row(r)});
    if (Selected(r)) report.selected.push_back(r);
  }
  return report;
}

}  // namespace vlm
