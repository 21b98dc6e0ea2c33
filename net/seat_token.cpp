#include "net/seat_token.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdint>

#include "net/wire.h"

namespace vlm::net {

static_assert(kMaxSeatTokenLength == kMaxTokenText && kSeatTokenLength <= kMaxTokenText);

std::string NewSeatToken() {
  unsigned char bytes[kSeatTokenBytes];
  std::size_t got = 0;
  while (got < sizeof bytes) {
    const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return {};
    }
    got += static_cast<std::size_t>(n);
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string token;
  token.reserve(kSeatTokenLength);
  for (const unsigned char b : bytes) {
    token += kDigits[b >> 4];
    token += kDigits[b & 15];
  }
  return token;
}

bool WellFormedToken(std::string_view token) {
  if (token.empty() || token.size() > kMaxSeatTokenLength) return false;
  for (const char c : token)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

bool SameToken(std::string_view expected, std::string_view shown) {
  // Every character of the expected token is looked at, whatever differs and wherever.
  unsigned differs = expected.size() != shown.size() || expected.empty();
  for (std::size_t n = 0; n < expected.size(); ++n) {
    const char c = n < shown.size() ? shown[n] : 0;
    differs |= static_cast<unsigned char>(expected[n] ^ c);
  }
  return differs == 0;
}

}  // namespace vlm::net
