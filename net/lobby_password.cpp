#include "net/lobby_password.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace vlm {
namespace {

std::string Hex(const unsigned char* bytes, std::size_t size) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(2 * size);
  for (std::size_t n = 0; n < size; ++n) {
    text += kDigits[bytes[n] >> 4];
    text += kDigits[bytes[n] & 15];
  }
  return text;
}

}  // namespace

std::string PasswordNonce() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
  return Hex(bytes, sizeof bytes);
}

std::string PasswordAnswer(const std::string& password, const std::string& nonce) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  if (!HMAC(EVP_sha256(), password.data(), static_cast<int>(password.size()),
            reinterpret_cast<const unsigned char*>(nonce.data()), nonce.size(), digest, &size)) {
    return {};
  }
  return Hex(digest, size);
}

}  // namespace vlm
