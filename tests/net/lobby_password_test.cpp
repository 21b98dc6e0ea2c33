#include "net/lobby_password.h"

#include <gtest/gtest.h>

#include <set>

namespace vlm {
namespace {

TEST(PasswordChallenge, TheAnswerIsTheNoncesHmacKeyedByThePassword) {
  // A published HMAC-SHA256 example: key "key", this message.
  EXPECT_EQ(PasswordAnswer("key", "The quick brown fox jumps over the lazy dog"),
            "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
  const std::string nonce = PasswordNonce();
  EXPECT_NE(PasswordAnswer("moat", nonce), PasswordAnswer("Moat", nonce));
  EXPECT_NE(PasswordAnswer("moat", nonce), PasswordAnswer("moat", PasswordNonce()));
  EXPECT_EQ(PasswordAnswer("moat", nonce).size(), 64u);
}

TEST(PasswordChallenge, NoncesAreFreshEachTime) {
  std::set<std::string> seen;
  for (int n = 0; n < 100; ++n) {
    const std::string nonce = PasswordNonce();
    EXPECT_EQ(nonce.size(), 32u);
    EXPECT_EQ(nonce.find_first_not_of("0123456789abcdef"), std::string::npos);
    seen.insert(nonce);
  }
  EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
}  // namespace vlm
