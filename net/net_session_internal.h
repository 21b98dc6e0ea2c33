// Helpers the session's files share.
#pragma once

#include <string>

namespace vlm::net {

// What a machine shows when a payload that must be a number is none.
std::string NotANumberText(const std::string& text);

}  // namespace vlm::net
