// This machine's address for others to join: the first IPv4 address of its interfaces that is
// not a loopback one, the loopback address only when there is no other, empty when none.
#pragma once

#include <string>

namespace vlm::net {

std::string LocalIP();

}  // namespace vlm::net
