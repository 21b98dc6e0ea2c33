#include "platform/text_wrap.h"

#include <algorithm>

namespace vlm {

namespace {

// Length of the UTF-8 character starting at s[i] (1 for stray continuation bytes).
size_t CharLength(std::string_view s, size_t i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  return std::min(n, s.size() - i);
}

// Cuts a word too wide for a line into pieces that fit, at least one character each.
void CutWord(std::string_view word, int maxWidth, const TextStyle& style,
             std::vector<std::string>& lines) {
  std::string piece;
  for (size_t i = 0; i < word.size();) {
    const size_t n = CharLength(word, i);
    std::string next = piece + std::string(word.substr(i, n));
    if (!piece.empty() && TextWidth(next, style) > maxWidth) {
      lines.push_back(piece);
      next = std::string(word.substr(i, n));
    }
    piece = std::move(next);
    i += n;
  }
  lines.push_back(piece);
}

void WrapParagraph(std::string_view para, int maxWidth, const TextStyle& style,
                   std::vector<std::string>& lines) {
  std::string line;
  size_t pos = 0;
  bool any = false;
  while (pos <= para.size()) {
    size_t end = para.find(' ', pos);
    if (end == std::string_view::npos) end = para.size();
    const std::string_view word = para.substr(pos, end - pos);
    pos = end + 1;
    if (word.empty()) continue;
    any = true;
    const std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (TextWidth(candidate, style) <= maxWidth) {
      line = candidate;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    line.clear();
    if (TextWidth(word, style) <= maxWidth) {
      line = std::string(word);
    } else {
      CutWord(word, maxWidth, style, lines);
      line = lines.back();
      lines.pop_back();
    }
  }
  if (!line.empty() || !any) lines.push_back(line);
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, int maxWidth, const TextStyle& style) {
  std::vector<std::string> lines;
  size_t pos = 0;
  for (;;) {
    const size_t end = text.find('\n', pos);
    std::string_view para = text.substr(pos, end == std::string_view::npos ? text.npos : end - pos);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    WrapParagraph(para, maxWidth, style, lines);
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
  return lines;
}

}  // namespace vlm
