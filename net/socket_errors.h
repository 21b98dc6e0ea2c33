// Socket failures as the game reports them: the system's own error number (errno) and its text.
#pragma once

#include <string>

namespace vlm::net {

// The code of a host name that does not resolve, which has no errno of its own. Every other code
// is an errno value (ECONNREFUSED, ETIMEDOUT ...); 0 is no socket failure.
inline constexpr int kHostNotFound = -1;

// The system's text for a code: "Connection refused", "Host not found", "Unknown error 5000" ...
std::string SocketErrorText(int code);

}  // namespace vlm::net
