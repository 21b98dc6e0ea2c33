#include "net/hidden_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vlm {
namespace {

// Stored texts made outside the game, by an independent RC4 under the SHA-1 key followed by
// standard Base64; together they cover no padding, one "=" and two.
struct KnownText {
  const char* plain;
  const char* stored;
};
constexpr KnownText kKnown[] = {
    {"", ""},
    {"A", "RA=="},
    {"AB", "RIo="},
    {"ABC", "RIrR"},
    {"velmora", "c63+JK3Z+g=="},
    {"SELECT 1", "Vo3eDIH/u9k="},
    {"Ann's \"game\"; \\", "RKb8brGLuY8FjUBbiKyF"},
};

TEST(HiddenText, KnownTextsDecodeAndEncode) {
  for (const KnownText& k : kKnown) {
    EXPECT_EQ(HiddenTextDecoder(k.stored), k.plain) << k.stored;
    EXPECT_EQ(HiddenTextEncoder(k.plain), k.stored) << k.plain;
  }
}

TEST(HiddenText, EveryCallStartsAFreshKeyStream) {
  const std::string first = HiddenTextDecoder("c63+JK3Z+g==");
  HiddenTextDecoder("RKb8brGLuY8FjUBbiKyF");
  HiddenTextEncoder("something in between");
  EXPECT_EQ(HiddenTextDecoder("c63+JK3Z+g=="), first);
  EXPECT_EQ(first, "velmora");
}

TEST(HiddenText, CharactersAfterTheLastWholeGroupAreIgnored) {
  EXPECT_EQ(HiddenTextDecoder("RIrRxy"), "ABC");
  EXPECT_EQ(HiddenTextDecoder("RIo=Z"), "AB");
  EXPECT_EQ(HiddenTextDecoder("RIr"), "");
}

TEST(HiddenText, EveryByteValueSurvivesTheRoundTrip) {
  std::string bytes;
  for (int n = 0; n < 256; ++n) bytes.push_back(static_cast<char>(n));
  for (std::size_t length : {bytes.size(), bytes.size() - 1, bytes.size() - 2}) {
    const std::string plain = bytes.substr(0, length);
    const std::string stored = HiddenTextEncoder(plain);
    EXPECT_EQ(stored.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(HiddenTextDecoder(stored), plain) << length;
  }
}

}  // namespace
}  // namespace vlm
