#include "net/hidden_text.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <cstdint>

namespace vlm {
namespace {

constexpr std::string_view kKeyPhrase = "7Kwp31TrmQZEc5";

// A keyed RC4 state; the key, the table and the indices are wiped when it goes.
class Rc4 {
 public:
  Rc4() {
    std::array<unsigned char, SHA_DIGEST_LENGTH> key{};
    SHA1(reinterpret_cast<const unsigned char*>(kKeyPhrase.data()), kKeyPhrase.size(), key.data());
    for (int n = 0; n < 256; ++n) s_[n] = static_cast<unsigned char>(n);
    unsigned j = 0;
    for (int n = 0; n < 256; ++n) {
      j = (j + s_[n] + key[n % key.size()]) & 0xFF;
      std::swap(s_[n], s_[j]);
    }
    OPENSSL_cleanse(key.data(), key.size());
  }
  ~Rc4() {
    OPENSSL_cleanse(s_.data(), s_.size());
    OPENSSL_cleanse(&i_, sizeof i_);
    OPENSSL_cleanse(&j_, sizeof j_);
  }
  Rc4(const Rc4&) = delete;
  Rc4& operator=(const Rc4&) = delete;

  // XORs the bytes with the key stream, from where the last call stopped.
  void Apply(std::string& bytes) {
    for (char& c : bytes) {
      i_ = (i_ + 1) & 0xFF;
      j_ = (j_ + s_[i_]) & 0xFF;
      std::swap(s_[i_], s_[j_]);
      c = static_cast<char>(static_cast<unsigned char>(c) ^ s_[(s_[i_] + s_[j_]) & 0xFF]);
    }
  }

 private:
  std::array<unsigned char, 256> s_{};
  unsigned i_ = 0;
  unsigned j_ = 0;
};

std::string DecodeBase64(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  unsigned char out[3];
  for (std::size_t at = 0; at + 4 <= text.size(); at += 4) {
    const auto* group = reinterpret_cast<const unsigned char*>(text.data() + at);
    // One group at a time, so that padding inside the text ends only its own group.
    if (EVP_DecodeBlock(out, group, 4) != 3) break;
    const int count = group[2] == '=' ? 1 : group[3] == '=' ? 2 : 3;
    bytes.append(reinterpret_cast<const char*>(out), count);
  }
  OPENSSL_cleanse(out, sizeof out);
  return bytes;
}

}  // namespace

std::string HiddenTextDecoder(std::string_view stored) {
  std::string text = DecodeBase64(stored);
  Rc4().Apply(text);
  return text;
}

std::string HiddenTextEncoder(std::string_view plain) {
  std::string bytes(plain);
  Rc4().Apply(bytes);
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                      reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()));
  OPENSSL_cleanse(bytes.data(), bytes.size());
  text.resize(written);
  return text;
}

}  // namespace vlm
