#include "net/socket_errors.h"

#include <system_error>

namespace vlm::net {

std::string SocketErrorText(int code) {
  if (code == kHostNotFound) return "Host not found";
  return std::system_category().message(code);
}

}  // namespace vlm::net
