// The drop-down list of a dialog.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "widgets/widget.h"

namespace vlm {

// A drop-down list: a box showing the chosen item with an arrow; a press opens the item list
// under it, a press on an item chooses it and closes the list. Up and Down choose the
// neighbouring item while it has the focus.
class DropDown : public Widget {
 public:
  static constexpr int kItemHeight = 15;

  explicit DropDown(SDL_Rect rect);

  void SetItems(std::vector<std::string> items);
  const std::vector<std::string>& Items() const { return items_; }
  int ItemIndex() const { return index_; }
  // -1 for none; out-of-range indices choose none.
  void SetItemIndex(int index);
  std::string Text() const { return index_ < 0 ? std::string() : items_[std::size_t(index_)]; }
  bool Open() const;
  std::string ReportedText() const override { return Text(); }
  std::optional<ListReport> ReportedList() const override;
  void OnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

  void Draw(SDL_Surface* surface, SDL_Point origin) override;
  void MouseDown(const MouseInput& in) override;
  bool KeyDown(SDL_Keycode key, uint16_t mod) override;
  SDL_Rect PopupRect() const override;
  void DrawPopup(SDL_Surface* surface, SDL_Point origin) override;
  void PopupPress(const MouseInput& in) override;
  void PopupMove(const MouseInput& in) override;
  void PopupClosed() override { hot_ = -1; }

 private:
  void Choose(int index);

  std::vector<std::string> items_;
  int index_ = -1;
  int hot_ = -1;  // the item under the mouse in the open list
  std::function<void()> onChange_;
};

}  // namespace vlm
