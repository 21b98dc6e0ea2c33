// The owner-drawn list box of the profile dialogs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "widgets/scroll_bar.h"
#include "widgets/widget.h"

namespace vlm {

// A list of text rows drawn by its dialog, 13 pixels a row. It keeps a top row, a current row
// (the keyboard caret) and, apart from it, the set of selected rows. In single selection a click
// or key selects exactly the current row; in extended selection Ctrl adds or removes rows and
// Shift selects the run from the last plain click. Setting the current row from the program does
// not select it, and selecting a row from the program does not make it current. A sorted list
// puts every new row in its place (letter case ignored). When the rows overflow, a scroll bar
// appears at the right; the wheel and the keys scroll too.
//
// The rows are painted onto the list's own canvas by the dialog's painter, called whenever the
// list has rows and something changed; an empty list asks for no painting (its canvas is cleared
// to white), so a dialog paints its empty lists from a timer through PaintWhenEmpty.
class ListBox : public Widget {
 public:
  static constexpr int kRowHeight = 13;
  enum class Selection { Single, Extended };
  using Painter = std::function<void(SDL_Surface* canvas)>;

  ListBox(SDL_Rect rect, Selection mode, bool sorted);
  ~ListBox() override;

  int Count() const { return static_cast<int>(rows_.size()); }
  const std::string& Row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
  const std::vector<std::string>& Rows() const { return rows_; }
  std::optional<ListReport> ReportedList() const override;
  // Returns the index the row went to.
  int Add(std::string row);
  void Delete(int index);
  void Clear();

  int Current() const { return current_; }
  void SetCurrent(int index);
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  int SelectedCount() const;
  int FirstSelected() const;
  // Single selection: the selected row or -1; setting it selects the row and makes it current.
  int ItemIndex() const { return FirstSelected(); }
  void SetItemIndex(int index);

  int TopRow() const { return top_; }
  void SetTopRow(int row);
  // Rows that fit whole in the list.
  int VisibleRows() const;

  void SetPainter(Painter painter) { painter_ = std::move(painter); }
  void OnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
  // The canvas the rows are painted on: the list's inside, less the scroll bar when shown.
  SDL_Surface* Canvas();
  // Paints on an empty list's canvas once after each time the canvas was made or cleared; true
  // when it painted, false when the list has rows or what was painted is still there.
  bool PaintWhenEmpty(const Painter& paint);
  // Whether PaintWhenEmpty may have something to paint (now, or once the next draw has cleared
  // the canvas): the timer that calls it has nothing to do otherwise.
  bool EmptyPaintDue() const {
    return Count() == 0 && (dirty_ || !canvas_ || emptyPaintedOn_ != canvasVersion_);
  }
  // Asks for the rows to be painted again at the next frame.
  void Invalidate() { dirty_ = true; }
  bool ScrollBarShown() const;

  bool Focusable() const override { return true; }
  void Draw(SDL_Surface* surface, SDL_Point origin) override;
  void MouseDown(const MouseInput& in) override;
  void MouseMove(const MouseInput& in) override;
  void MouseUp(const MouseInput& in) override;
  void MouseWheel(int rows) override;
  bool KeyDown(SDL_Keycode key, uint16_t mod) override;
  void FocusChanged(bool focused) override;

 private:
  SDL_Rect Inside() const { return {1, 1, Rect().w - 2, Rect().h - 2}; }
  int MaxTop() const;
  void ClampTop();
  // Places the scroll bar along the right edge for the current rows and top row.
  void LayoutScroll();
  void ShowRow(int row);
  // A click or key on `row`: the selection rules of the mode.
  void Choose(int row, uint16_t mod, bool keyboard);
  void SelectRun(int from, int to);

  Selection mode_;
  bool sorted_;
  std::vector<std::string> rows_;
  std::vector<char> selected_;
  int current_ = -1;
  int anchor_ = 0;
  int top_ = 0;
  Painter painter_;
  std::function<void()> onClick_;
  SDL_Surface* canvas_ = nullptr;
  bool dirty_ = true;
  uint64_t canvasVersion_ = 0;            // counts the times the canvas was made or painted afresh
  uint64_t emptyPaintedOn_ = UINT64_MAX;  // the canvas version PaintWhenEmpty painted on
  ScrollBar scroll_;
};

}  // namespace vlm
