#include "platform/text_fit.h"

namespace vlm {

namespace {

constexpr std::string_view kEllipsis = "\u2026";

// Bytes of the UTF-8 character that ends at `end` (1 for a stray continuation byte run).
std::size_t LastCharLength(std::string_view text, std::size_t end) {
  std::size_t start = end - 1;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && end - start < 4)
    --start;
  return end - start;
}

}  // namespace

FittedText FitText(std::string_view text, int maxWidth, const TextStyle& style) {
  if (TextWidth(text, style) <= maxWidth) return {std::string(text), style};
  TextStyle smaller = style;
  smaller.px = style.px - 1;
  if (TextWidth(text, smaller) <= maxWidth) return {std::string(text), smaller};
  std::string_view kept = text;
  while (!kept.empty()) {
    kept.remove_suffix(LastCharLength(kept, kept.size()));
    // A cut right after a space would leave "Ann …": the space goes too.
    while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
    std::string cut = std::string(kept) + std::string(kEllipsis);
    if (TextWidth(cut, smaller) <= maxWidth) return {std::move(cut), smaller};
  }
  return {std::string(kEllipsis), smaller};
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
