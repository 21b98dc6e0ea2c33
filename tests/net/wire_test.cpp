// The cutter, item reading, numbers and the chat escaping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/wire.h"

namespace vlm::net {
namespace {

using Items = std::vector<std::string>;

TEST(CutItems, CutsBlocksExactlyAsWritten) {
  struct Case {
    std::string block;
    Items items;
  };
  const Case cases[] = {
      {"IMG:3,NAM:Ann,", {"IMG:3", "NAM:Ann", ""}},
      {"NAM:Ann Lee,", {"NAM:Ann", "Lee", ""}},
      {"PLC:2", {"PLC:2"}},  // half a message: the rest comes in the next read
      {"", {}},
      {"  \t\r\n", {}},
      {",", {"", ""}},                 // the empty run before the comma, then the last comma's own
      {"ETR:1,,", {"ETR:1", "", ""}},  // an empty run between two commas is an item too
      {"ETR:1, ,", {"ETR:1", "", ""}},
      {"CRD:0512,\0KIL:1,", {"CRD:0512", ""}},  // a zero byte ends the block
      {"\"a,b\"\"c\",X", {"a,b\"c", "X"}},      // quoted item with a doubled quote
      {"\"open to the end", {"open to the end"}},
      {"MSG:1a%67%66b,PLC:3,", {"MSG:1a%67%66b", "PLC:3", ""}},
  };
  for (const Case& c : cases) {
    const std::string block(c.block.data(), c.block.size());
    EXPECT_EQ(CutItems(block), c.items) << "block: " << c.block;
  }
  const std::string withZero("CRD:0512,\0KIL:1,", 16);
  EXPECT_EQ(CutItems(withZero), (Items{"CRD:0512", ""}));
}

TEST(ReadItem, TakesCodeSeatBodyAndNumbers) {
  const Item crd = ReadItem("CRD:3542");
  EXPECT_EQ(crd.Code, "CRD");
  EXPECT_EQ(crd.Payload, "3542");
  EXPECT_EQ(SeatOf(crd.Payload), 3);
  EXPECT_EQ(BodyOf(crd.Payload), "542");
  EXPECT_EQ(ReadItem("KIL-1").Payload, "1");  // the fourth character is skipped, whatever it is
  EXPECT_EQ(ReadItem("").Code, "");
  EXPECT_EQ(ReadItem("ET").Payload, "");
  EXPECT_EQ(SeatOf("x7"), -1);
  EXPECT_EQ(SeatOf(""), -1);
  EXPECT_EQ(BodyOf(""), "");

  EXPECT_EQ(ParseNumber("42"), 42);
  EXPECT_EQ(ParseNumber("-1"), -1);
  for (const char* bad : {"", "4a", "a", " 4", "-", "99999999999"}) {
    EXPECT_FALSE(ParseNumber(bad).has_value()) << bad;
  }
}

TEST(ChatEscaping, RoundTripsCommasAndSpaces) {
  EXPECT_EQ(EscapeChat("a, b"), "a%67%66b");
  EXPECT_EQ(UnescapeChat("a%67%66b"), "a, b");
  EXPECT_EQ(UnescapeChat("%67"), ",");  // a typed "%67" arrives as a comma
  EXPECT_EQ(UnescapeChat("%66"), " ");
  // The escaped text never holds a separator, so it travels as one item.
  EXPECT_EQ(CutItems(Message("MSG", "2" + EscapeChat("hi, all  "))),
            (Items{"MSG:2hi%67%66all%66%66", ""}));
  EXPECT_EQ(Message("KIL", -1), "KIL:-1,");
}

}  // namespace
}  // namespace vlm::net
