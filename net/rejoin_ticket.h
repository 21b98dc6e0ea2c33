// What a client keeps to take its seat back after its connection was lost: where the host is,
// the seat, and the secret the host gave that seat. The token is printable (hexadecimal digits,
// at most 64 characters), so it can be kept in a settings file as it is.
#pragma once

#include <cstdint>
#include <string>

namespace vlm::net {

struct RejoinTicket {
  std::string host;
  uint16_t port = 0;
  int seat = -1;
  std::string token;
};

}  // namespace vlm::net
