// Text fitting on any text and width: long names, stray UTF-8 bytes, spaces and controls. The
// result fits (or is the ellipsis alone), is a cut of the text at a character boundary or the
// text itself, and costs a few measures of the text, so a long text cannot hold a frame.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text.h"
#include "platform/text_fit.h"
#include "tests/fuzz/fuzz_dir.h"

using vlm::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int width = data[0] * 4;
  // Long texts from short inputs too: the rest repeated up to the second byte's count.
  std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  std::string text;
  for (int i = 0; i <= data[1] % 64; ++i) text.append(rest);
  const vlm::FittedText fitted = vlm::FitText(text, width);
  const std::string_view ellipsis = "\u2026";
  if (fitted.text == text) {
    Check(vlm::TextWidth(fitted.text, fitted.style) <= width,
          "a whole text is kept only when it fits");
    return 0;
  }
  Check(
      fitted.text.size() >= ellipsis.size() &&
          fitted.text.compare(fitted.text.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0,
      "a cut text ends with the ellipsis");
  const std::string_view kept(fitted.text.data(), fitted.text.size() - ellipsis.size());
  Check(text.compare(0, kept.size(), kept) == 0, "a cut text begins the text");
  Check(kept.size() == text.size() ||
            (static_cast<unsigned char>(text[kept.size()]) & 0xC0) != 0x80 || kept.empty() ||
            kept.back() == ' ',
        "a cut falls between characters");
  if (kept.size() > 0) Check(vlm::TextWidth(fitted.text, fitted.style) <= width, "a cut text fits");
  return 0;
}
