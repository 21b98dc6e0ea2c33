// Breaking text into lines that fit a width, for message boxes and dialogs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace vlm {

// Splits at line breaks, then at spaces so that each line is at most maxWidth pixels wide; a
// word wider than that on its own is cut between characters. Empty text gives one empty line.
std::vector<std::string> WrapText(std::string_view text, int maxWidth, const TextStyle& style);

}  // namespace vlm
