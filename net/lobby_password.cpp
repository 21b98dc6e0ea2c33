#include "net/lobby_password.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <vector>

namespace vlm {
namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr int kIterations = 100000;
// Rows come from anyone who can reach the lobby: a digest asking for more work than this is
// refused rather than computed, so a planted row cannot freeze the browser.
constexpr int kMostIterations = 1000000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kDigestBytes = 32;

std::string Base64(const std::vector<unsigned char>& bytes) {
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                static_cast<int>(bytes.size()));
  text.resize(n);
  return text;
}

// Exactly `size` bytes from a Base64 field, or false.
bool FromBase64(std::string_view text, std::size_t size, std::vector<unsigned char>& bytes) {
  if (text.size() != 4 * ((size + 2) / 3)) return false;
  bytes.assign(text.size() / 4 * 3, 0);
  if (EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                      static_cast<int>(text.size())) < 0) {
    return false;
  }
  bytes.resize(size);
  return true;
}

bool Derive(std::string_view password, const std::vector<unsigned char>& salt, int iterations,
            std::vector<unsigned char>& digest) {
  digest.assign(kDigestBytes, 0);
  return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                           static_cast<int>(salt.size()), iterations, EVP_sha256(),
                           static_cast<int>(digest.size()), digest.data()) == 1;
}

// The text split at every '$'.
std::vector<std::string_view> Fields(std::string_view text) {
  std::vector<std::string_view> fields;
  for (;;) {
    const auto end = text.find('$');
    fields.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return fields;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

std::string SessionPassDigest(std::string_view password) {
  if (password.empty()) return {};
  std::vector<unsigned char> salt(kSaltBytes);
  std::vector<unsigned char> digest;
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1 ||
      !Derive(password, salt, kIterations, digest)) {
    // Without a digest the session could not be joined; a password that nobody can match is
    // the safe way to fail (OpenSSL's random source is not expected to fail).
    return std::string(kScheme) + "$0$$";
  }
  return std::string(kScheme) + "$" + std::to_string(kIterations) + "$" + Base64(salt) + "$" +
         Base64(digest);
}

bool SessionPassMatches(std::string_view stored, std::string_view typed) {
  if (stored.empty()) return true;
  const std::vector<std::string_view> fields = Fields(stored);
  if (fields.size() != 4 || fields[0] != kScheme) return false;
  const std::string_view count = fields[1];
  int iterations = 0;
  const auto parsed = std::from_chars(count.data(), count.data() + count.size(), iterations);
  if (parsed.ec != std::errc() || parsed.ptr != count.data() + count.size() || iterations < 1 ||
      iterations > kMostIterations) {
    return false;
  }
  std::vector<unsigned char> salt, expected, digest;
  if (!FromBase64(fields[2], kSaltBytes, salt) || !FromBase64(fields[3], kDigestBytes, expected)) {
    return false;
  }
  if (!Derive(typed, salt, iterations, digest)) return false;
  return CRYPTO_memcmp(digest.data(), expected.data(), kDigestBytes) == 0;
}

}  // namespace vlm
