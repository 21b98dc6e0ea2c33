// The secret a host gives each client's seat: whoever shows it may take that seat back while the
// seat is held. Drawn from the kernel's random source, written as hexadecimal digits.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vlm::net {

// 128 bits, as 32 hexadecimal digits.
inline constexpr std::size_t kSeatTokenBytes = 16;
inline constexpr std::size_t kSeatTokenLength = 2 * kSeatTokenBytes;
// The longest token a machine takes from the wire or a ticket.
inline constexpr std::size_t kMaxSeatTokenLength = 64;

// A fresh token; empty when the kernel's random source fails (no seat is then ever given back).
std::string NewSeatToken();
// A token as one is written: 1 to kMaxSeatTokenLength hexadecimal digits.
bool WellFormedToken(std::string_view token);
// Whether two tokens are the same, taking as long whatever the first difference is; an empty
// token matches nothing.
bool SameToken(std::string_view expected, std::string_view shown);

}  // namespace vlm::net
