#include "net/lobby_password.h"

#include <gtest/gtest.h>

#include <string>

namespace vlm {
namespace {

TEST(SessionPass, NoPasswordIsStoredEmptyAndLetsEveryoneIn) {
  EXPECT_EQ(SessionPassDigest(""), "");
  EXPECT_TRUE(SessionPassMatches("", ""));
  EXPECT_TRUE(SessionPassMatches("", "anything"));
}

TEST(SessionPass, OnlyTheTypedPasswordMatchesItsDigest) {
  struct Case {
    const char* password;
    const char* typed;
    bool matches;
  };
  const Case cases[] = {
      {"s3cret", "s3cret", true},
      {"s3cret", "S3cret", false},
      {"s3cret", "s3cret ", false},
      {"s3cret", "", false},
      {"x", "x", true},
      {"x", "", false},
      {"\"; --", "\"; --", true},
      {"12345678901234567890", "12345678901234567890", true},
  };
  for (const Case& c : cases) {
    const std::string stored = SessionPassDigest(c.password);
    EXPECT_EQ(stored.rfind("pbkdf2-sha256$", 0), 0u) << stored;
    EXPECT_EQ(SessionPassMatches(stored, c.typed), c.matches) << c.password << " / " << c.typed;
  }
}

TEST(SessionPass, EachDigestHasItsOwnSalt) {
  const std::string a = SessionPassDigest("dragon");
  const std::string b = SessionPassDigest("dragon");
  EXPECT_NE(a, b);
  EXPECT_TRUE(SessionPassMatches(a, "dragon"));
  EXPECT_TRUE(SessionPassMatches(b, "dragon"));
}

TEST(SessionPass, StoredValuesOfAnotherFormMatchNothing) {
  const std::string good = SessionPassDigest("dragon");
  const std::string tail = good.substr(good.find('$', 14));  // "$salt$digest"
  const std::string bad[] = {
      "dragon",                           // a password kept in plain text
      " ",                                // the old one-character placeholder
      "pbkdf2-sha256$abc" + tail,         // not a number
      "pbkdf2-sha256$0" + tail,           // no work at all
      "pbkdf2-sha256$2000000000" + tail,  // far too much work for the browser
      "pbkdf2-sha1$100000" + tail,        // another scheme
      good + "$",                         // a field too many
      good.substr(0, good.size() - 4),    // a digest cut short
      "pbkdf2-sha256$100000$%%%%$%%%%",   // not Base64
  };
  for (const std::string& stored : bad) {
    EXPECT_FALSE(SessionPassMatches(stored, "dragon")) << stored;
    EXPECT_FALSE(SessionPassMatches(stored, stored)) << stored;
  }
}

}  // namespace
}  // namespace vlm
