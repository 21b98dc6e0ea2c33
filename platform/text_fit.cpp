#include "platform/text_fit.h"

#include <vector>

namespace vlm {

namespace {

constexpr std::string_view kEllipsis = "\u2026";

// The text cut after `end` bytes and ended with the ellipsis; a cut right after a space would
// leave "Ann …": the space goes too.
std::string CutWithEllipsis(std::string_view text, std::size_t end) {
  std::string_view kept = text.substr(0, end);
  while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
  return std::string(kept) + std::string(kEllipsis);
}

}  // namespace

FittedText FitText(std::string_view text, int maxWidth, const TextStyle& style) {
  if (TextWidth(text, style) <= maxWidth) return {std::string(text), style};
  TextStyle smaller = style;
  smaller.px = style.px - 1;
  if (TextWidth(text, smaller) <= maxWidth) return {std::string(text), smaller};
  // Where a cut may fall: after each whole UTF-8 character.
  std::vector<std::size_t> ends;
  for (std::size_t i = 1; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ends.push_back(i);
  // The longest cut that fits, by halving: the width grows with what is kept, so a long text
  // costs a few measures of it, not one per character.
  std::size_t lo = 0, hi = ends.size();  // cuts below lo fit; hi and above do not (or unknown)
  std::string best;
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    std::string cut = CutWithEllipsis(text, ends[mid]);
    if (TextWidth(cut, smaller) <= maxWidth) {
      best = std::move(cut);
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  if (best.empty()) best = std::string(kEllipsis);
  return {std::move(best), smaller};
}

void DrawTextOutlined(SDL_Surface* surface, int x, int y, std::string_view text, SDL_Color color,
                      const TextStyle& style, SDL_Color outline) {
  DrawTextWithOutline(surface, x, y, text, color, outline, style);
}

void DrawTextRightAligned(SDL_Surface* surface, int right, int y, std::string_view text,
                          int maxWidth, SDL_Color color, const TextStyle& style) {
  const FittedText fitted = FitText(text, maxWidth, style);
  DrawText(surface, right - TextWidth(fitted.text, fitted.style), y, fitted.text, color,
           fitted.style);
}

}  // namespace vlm
