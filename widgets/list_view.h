// The list view: rows in columns under a header, as the session browser shows them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "widgets/scroll_bar.h"
#include "widgets/widget.h"

namespace vlm {

// A read-only list of rows in columns under a header, selected a whole row at a time. It keeps
// a current row (the keyboard caret) apart from the selected row; a press on a row makes it both,
// a press below the last row selects none. Scrolls by wheel, keys and a scroll bar.
class ListView : public Widget {
 public:
  static constexpr int kHeaderHeight = 17;
  static constexpr int kRowHeight = 15;

  struct Column {
    std::string caption;
    int width;
  };

  ListView(SDL_Rect rect, std::vector<Column> columns);

  const std::vector<Column>& Columns() const { return columns_; }
  int Count() const { return static_cast<int>(rows_.size()); }
  const std::vector<std::string>& Row(int index) const { return rows_.at(std::size_t(index)); }
  void AddRow(std::vector<std::string> cells);
  // A dimmed row is drawn in a faded ink (a row that cannot be chosen now); it stays selectable.
  void SetRowDimmed(int index, bool dimmed);
  bool RowDimmed(int index) const;
  // Drawn in the middle of an empty list (nothing when empty).
  void SetEmptyText(std::string text) { emptyText_ = std::move(text); }
  const std::string& EmptyText() const { return emptyText_; }
  void Clear();
  std::optional<ListReport> ReportedList() const override;

  int Selected() const { return selected_; }
  void SetSelected(int index);
  int Current() const { return current_; }
  void SetCurrent(int index);
  int TopRow() const { return top_; }
  // Scrolls so that `row` is the top row (as far as the rows reach).
  void ScrollTo(int row) { SetTop(row); }
  // Scrolls as little as needed to show `row`.
  void ScrollToShow(int row) { ShowRow(row); }
  int VisibleRows() const;

  void OnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

  bool Focusable() const override { return true; }
  void Draw(SDL_Surface* surface, SDL_Point origin) override;
  void MouseDown(const MouseInput& in) override;
  void MouseMove(const MouseInput& in) override;
  void MouseUp(const MouseInput& in) override;
  void MouseWheel(int rows) override;
  bool KeyDown(SDL_Keycode key, uint16_t mod) override;

 private:
  SDL_Rect Body() const {
    return {1, 1 + kHeaderHeight, Rect().w - 2, Rect().h - 2 - kHeaderHeight};
  }
  bool Overflows() const { return Count() > VisibleRows(); }
  void LayoutScroll();
  // The visible rows, inside `body` (surface pixels).
  void DrawRows(SDL_Surface* surface, const SDL_Rect& body) const;
  void SetTop(int row);
  void ShowRow(int row);

  std::vector<Column> columns_;
  std::vector<std::vector<std::string>> rows_;
  std::vector<bool> dimmed_;  // one per row
  std::string emptyText_;
  int selected_ = -1;
  int current_ = -1;
  int top_ = 0;
  std::function<void()> onClick_;
  ScrollBar scroll_;
};

}  // namespace vlm
