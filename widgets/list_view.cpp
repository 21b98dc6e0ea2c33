#include "widgets/list_view.h"

#include <algorithm>

#include "platform/text_fit.h"
#include "widgets/paint.h"
#include "widgets/style.h"

namespace vlm {
namespace {
constexpr int kSmallestCaptionPx = 9;
}  // namespace

ListView::ListView(SDL_Rect rect, std::vector<Column> columns)
    : Widget(rect), columns_(std::move(columns)) {
  SetTabStop(true);
  SetCursor(Cursor::Hand);
}

void ListView::AddRow(std::vector<std::string> cells) {
  rows_.push_back(std::move(cells));
  dimmed_.push_back(false);
}

void ListView::SetRowDimmed(int index, bool dimmed) {
  if (index >= 0 && index < Count()) dimmed_[std::size_t(index)] = dimmed;
}

bool ListView::RowDimmed(int index) const {
  return index >= 0 && index < Count() && dimmed_[std::size_t(index)];
}

void ListView::Clear() {
  rows_.clear();
  dimmed_.clear();
  selected_ = current_ = -1;
  top_ = 0;
}

void ListView::SetSelected(int index) {
  selected_ = (index >= 0 && index < Count()) ? index : -1;
}

void ListView::SetCurrent(int index) {
  current_ = (index >= 0 && index < Count()) ? index : -1;
  if (current_ >= 0) ShowRow(current_);
}

int ListView::VisibleRows() const {
  return std::max(1, Body().h / kRowHeight);
}

void ListView::SetTop(int row) {
  top_ = std::clamp(row, 0, std::max(0, Count() - VisibleRows()));
}

void ListView::ShowRow(int row) {
  if (row < top_) SetTop(row);
  if (row >= top_ + VisibleRows()) SetTop(row - VisibleRows() + 1);
}

void ListView::LayoutScroll() {
  const SDL_Rect body = Body();
  scroll_.Layout({body.x + body.w - ScrollBar::kWidth, body.y, ScrollBar::kWidth, body.h}, Count(),
                 VisibleRows(), top_);
}

void ListView::Draw(SDL_Surface* surface, SDL_Point origin) {
  const SDL_Rect r{origin.x, origin.y, Rect().w, Rect().h};
  paint::Fill(surface, r, style::kParchmentLight);
  paint::Frame(surface, r, Focused() ? style::kGold : style::kGoldDark);
  const SDL_Rect header{r.x + 1, r.y + 1, r.w - 2, kHeaderHeight};
  paint::Gradient(surface, header, style::kWood, style::kWoodDark);
  int x = header.x;
  for (const Column& c : columns_) {
    const SDL_Rect cell{x, header.y, c.width, header.h};
    paint::Bevel(surface, cell, style::kWoodLight, style::kShadow, 1);
    {
      paint::ClipScope clip(surface, {cell.x + 1, cell.y, cell.w - 2, cell.h});
      // A caption wider than its column is lettered a size or two smaller ("Passwod required").
      TextStyle caption = style::kDialogText;
      while (caption.px > kSmallestCaptionPx && TextWidth(c.caption, caption) > cell.w - 6)
        --caption.px;
      paint::ShadowedText(surface, cell.x + 4, cell.y + 3, c.caption, style::kText, caption);
    }
    x += c.width;
  }
  const SDL_Rect body{r.x + Body().x, r.y + Body().y,
                      Body().w - (Overflows() ? ScrollBar::kWidth : 0), Body().h};
  {
    // The rows stay inside the body; the scroll bar beside them is drawn after this clip ends.
    paint::ClipScope bodyClip(surface, body);
    DrawRows(surface, body);
  }
  if (Overflows()) {
    LayoutScroll();
    paint::ClipScope all(surface, r);
    scroll_.Draw(surface, origin);
  }
}

void ListView::DrawRows(SDL_Surface* surface, const SDL_Rect& body) const {
  if (Count() == 0 && !emptyText_.empty()) {
    const FittedText fitted = FitText(emptyText_, body.w - 8, style::kDialogText);
    DrawText(surface, body.x + (body.w - TextWidth(fitted.text, fitted.style)) / 2,
             body.y + body.h / 2 - kRowHeight, fitted.text, style::kStone, fitted.style);
    return;
  }
  for (int row = top_; row < Count() && row < top_ + VisibleRows() + 1; ++row) {
    const int y = body.y + (row - top_) * kRowHeight;
    const bool selected = row == selected_;
    if (selected) paint::Fill(surface, {body.x, y, body.w, kRowHeight}, style::kSelection);
    if (row == current_ && Focused()) {
      paint::Frame(surface, {body.x, y, body.w, kRowHeight}, style::kGold);
    }
    int cx = body.x;
    const auto& cells = rows_[std::size_t(row)];
    const SDL_Color ink = dimmed_[std::size_t(row)] ? style::kStoneLight
                          : selected                ? style::kText
                                                    : style::kInk;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
      if (c < cells.size()) {
        paint::ClipScope clip(surface, {cx, y, columns_[c].width - 2, kRowHeight});
        // A text wider than its column ends in an ellipsis (only the rows shown are measured).
        const FittedText fitted = FitText(cells[c], columns_[c].width - 6, style::kDialogText);
        DrawText(surface, cx + 4, y + 1, fitted.text, ink, fitted.style);
      }
      cx += columns_[c].width;
    }
  }
}

void ListView::MouseDown(const MouseInput& in) {
  if (in.button != SDL_BUTTON_LEFT) return;
  if (Overflows()) {
    LayoutScroll();
    const auto hit = scroll_.Press(in.x, in.y);
    if (hit.used) {
      SetTop(hit.top);
      return;
    }
  }
  if (in.y < Body().y) return;  // the header
  const int row = top_ + (in.y - Body().y) / kRowHeight;
  if (row < Count()) {
    selected_ = current_ = row;
  } else {
    selected_ = -1;
  }
  if (onClick_) onClick_();
}

void ListView::MouseMove(const MouseInput& in) {
  const auto hit = scroll_.Drag(in.y);
  if (hit.used) SetTop(hit.top);
}

void ListView::MouseUp(const MouseInput& /*in*/) {
  scroll_.Release();
}

void ListView::MouseWheel(int rows) {
  SetTop(top_ + 3 * rows);
}

bool ListView::KeyDown(SDL_Keycode key, uint16_t /*mod*/) {
  if (Count() == 0) return false;
  int row = current_;
  switch (key) {
    case SDLK_UP:
      row = std::max(0, row - 1);
      break;
    case SDLK_DOWN:
      row = std::min(Count() - 1, row + 1);
      break;
    case SDLK_HOME:
      row = 0;
      break;
    case SDLK_END:
      row = Count() - 1;
      break;
    default:
      return false;
  }
  selected_ = row;
  SetCurrent(row);
  if (onClick_) onClick_();
  return true;
}

std::optional<ListReport> ListView::ReportedList() const {
  ListReport report;
  report.rows = rows_;
  if (selected_ >= 0) report.selected.push_back(selected_);
  return report;
}

}  // namespace vlm
