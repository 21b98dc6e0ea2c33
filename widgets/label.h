// The label: one line of text in a dialog.
#pragma once

#include <string>

#include "widgets/widget.h"

namespace vlm {

// A line of text.
class Label : public Widget {
 public:
  Label(SDL_Rect rect, std::string text, SDL_Color color);
  void SetText(std::string text) { text_ = std::move(text); }
  const std::string& Text() const { return text_; }
  std::string ReportedText() const override { return text_; }
  void Draw(SDL_Surface* surface, SDL_Point origin) override;

 private:
  std::string text_;
  SDL_Color color_;
};

}  // namespace vlm
