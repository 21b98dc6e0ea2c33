// The framed reader, the codec of every message, numbers and the text escaping.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "net/frame_reader.h"
#include "net/wire.h"

namespace vlm::net {
namespace {

using Items = std::vector<std::string>;

Items FeedInPieces(const std::string& stream, const std::vector<size_t>& cuts) {
  FrameReader reader;
  Items items;
  size_t at = 0;
  for (size_t cut : cuts) {
    for (std::string& item : reader.Feed(std::string_view(stream).substr(at, cut - at)))
      items.push_back(std::move(item));
    at = cut;
  }
  for (std::string& item : reader.Feed(std::string_view(stream).substr(at)))
    items.push_back(std::move(item));
  EXPECT_FALSE(reader.Failed());
  return items;
}

// A whole four-seat set-up with names that need escaping, chat with quotes, commas and spaces,
// quoted items (with a doubled quote), blanks between messages and a half message at the end.
std::string FourSeatStream() {
  std::string s = "PIN:2,PCO:0,PCO:1,PCO:2,PCO:3,";
  const char* names[] = {"Sir Bob", "Ann, the \"Bold\"", "Eve", "Cid"};
  for (int seat = 0; seat < 4; ++seat) {
    s += Encode({WireCode::Name, seat, -1, 0, names[seat]}, Sender::Host);
    s += Encode({WireCode::Portrait, seat, -1, seat + 3, {}}, Sender::Host);
    s += Encode({WireCode::Team, seat, -1, seat % 2, {}}, Sender::Host);
    for (int k = 0; k < 6; ++k)
      s += Encode({WireCode::Card, seat, k, seat * 10 + k, {}}, Sender::Host);
  }
  s += "CON:40, \r\n";
  s += Encode({WireCode::Chat, 1, -1, 0, "a, \"b\"  c"}, Sender::Host);
  s += "\"MSG:1quoted,with \"\"quote\"\"\",ETR:0,";
  return s + "PLC:";
}

const Items kFourSeatItems = [] {
  // Cut in one piece, as a peer sending every message whole would be read.
  return FeedInPieces(FourSeatStream(), {});
}();

TEST(FrameReader, TheSameStreamCutAnywhereGivesTheSameItems) {
  const std::string stream = FourSeatStream();
  ASSERT_EQ(kFourSeatItems.size(), 5u + 4 * 9 + 4);
  EXPECT_EQ(kFourSeatItems[5], "NAM:0Sir%66Bob");
  EXPECT_EQ(kFourSeatItems[kFourSeatItems.size() - 2], "MSG:1quoted,with \"quote\"");
  EXPECT_EQ(kFourSeatItems.back(), "ETR:0");  // "PLC:" waits for the rest of its message
  for (size_t cut = 0; cut <= stream.size(); ++cut)
    ASSERT_EQ(FeedInPieces(stream, {cut}), kFourSeatItems) << "cut at " << cut;
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    std::vector<size_t> cuts;
    for (size_t at = 0; at < stream.size(); at += 1 + random() % 5) cuts.push_back(at);
    ASSERT_EQ(FeedInPieces(stream, cuts), kFourSeatItems) << "round " << round;
  }
}

TEST(FrameReader, KeepsAnUnfinishedItemUpToItsCap) {
  FrameReader reader;
  EXPECT_EQ(reader.Feed("NAM:E"), Items{});
  EXPECT_EQ(reader.Kept(), 5u);
  EXPECT_EQ(reader.Feed("ve,IMG:2"), Items{"NAM:Eve"});
  EXPECT_EQ(reader.Feed(std::string_view("\0", 1)),
            Items{"IMG:2"});  // a zero byte ends an item like a blank
  // A quoted item waits one byte past its quote: a second quote would stand for a quote.
  EXPECT_EQ(reader.Feed("\"a\""), Items{});
  EXPECT_EQ(reader.Feed("\"b\","), Items{"a\"b"});
  const std::string huge(FrameReader::kMaxKept, 'x');
  EXPECT_EQ(reader.Feed(huge), Items{});
  EXPECT_FALSE(reader.Failed());
  EXPECT_EQ(reader.Feed("x"), Items{});
  EXPECT_TRUE(reader.Failed());
  EXPECT_EQ(reader.Feed(",PLC:1,"), Items{});  // nothing more is read from a failed stream
  reader.Reset();
  EXPECT_EQ(reader.Feed(",,\t PLC:1,"), Items{"PLC:1"});
}

TEST(WireCodec, EveryMessageReadsBackAsWritten) {
  struct Case {
    WireMessage message;
    Sender from;
    std::string text;
  };
  const Case cases[] = {
      {{WireCode::Portrait, -1, -1, 12, {}}, Sender::Client, "IMG:12,"},
      {{WireCode::Portrait, 2, -1, 7, {}}, Sender::Host, "IMG:27,"},
      {{WireCode::Name, -1, -1, 0, "Sir Bob"}, Sender::Client, "NAM:Sir%66Bob,"},
      {{WireCode::Name, 1, -1, 0, "Ann"}, Sender::Host, "NAM:1Ann,"},
      {{WireCode::SeatNumber, -1, -1, 3, {}}, Sender::Host, "PIN:3,"},
      {{WireCode::SeatTaken, -1, -1, 1, {}}, Sender::Host, "PCO:1,"},
      {{WireCode::SeatFree, -1, -1, 2, {}}, Sender::Host, "PDI:2,"},
      {{WireCode::Team, 3, -1, 1, {}}, Sender::Host, "PTM:31,"},
      {{WireCode::Card, 3, 5, 42, {}}, Sender::Host, "CRD:3542,"},
      {{WireCode::Leave, -1, -1, -1, {}}, Sender::Client, "KIL:-1,"},
      {{WireCode::LeaveConfirmed, -1, -1, 2, {}}, Sender::Host, "OKD:2,"},
      {{WireCode::SetUpDone, -1, -1, 4, {}}, Sender::Host, "CON:40,"},
      {{WireCode::SeatCount, -1, -1, 3, {}}, Sender::Host, "PCN:3,"},
      {{WireCode::Chat, 2, -1, 0, "a, b"}, Sender::Client, "MSG:2a%67%66b,"},
      {{WireCode::Play, -1, -1, 4, {}}, Sender::Client, "PLC:4,"},
      {{WireCode::Target, -1, -1, 2, {}}, Sender::Host, "SOP:2,"},
      {{WireCode::Discard, -1, -1, 0, {}}, Sender::Client, "DSC:0,"},
      {{WireCode::EndTurn, -1, -1, 1, {}}, Sender::Host, "ETR:1,"},
      {{WireCode::Notice, -1, -1, 0, "Slow \"down\""}, Sender::Host, "NTC:Slow%66%68down%68,"},
      {{WireCode::SeatHeld, 2, -1, 60, {}}, Sender::Host, "HLD:260,"},
      {{WireCode::SeatToken, -1, -1, 0, "0f9a"}, Sender::Host, "TOK:0f9a,"},
      {{WireCode::Rejoin, 3, -1, 0, "0f9a"}, Sender::Client, "RJN:30f9a,"},
      {{WireCode::RejoinRefused, -1, -1, 3, {}}, Sender::Host, "RJX:3,"},
  };
  for (const Case& c : cases) {
    const std::string written = Encode(c.message, c.from);
    EXPECT_EQ(written, c.text);
    const Decoded read = Decode(std::string_view(written).substr(0, written.size() - 1), c.from);
    EXPECT_EQ(read.Error, WireError::None) << c.text;
    EXPECT_EQ(read.Message.Code, c.message.Code) << c.text;
    EXPECT_EQ(read.Message.Number, c.message.Number) << c.text;
    EXPECT_EQ(read.Message.Text, c.message.Text) << c.text;
    if (c.from == Sender::Host || c.message.Code == WireCode::Chat ||
        c.message.Code == WireCode::Rejoin) {
      EXPECT_EQ(read.Message.Seat, c.message.Seat) << c.text;
    }
  }
}

TEST(WireCodec, HostileItemsAreReadAsNothingOrCut) {
  struct Case {
    std::string item;
    Sender from;
    WireError error;
  };
  const Case cases[] = {
      {"MSG:1hi,KIL:0", Sender::Client, WireError::BadPayload},  // a quoted item, unquoted
      {"NAM:Eve,CRD:0065", Sender::Client, WireError::BadPayload},
      {"NAM:a\"b", Sender::Client, WireError::BadPayload},
      {"PLC:1 2", Sender::Client, WireError::BadPayload},
      {"PLC:zz", Sender::Client, WireError::NotANumber},
      {"CRD:05x", Sender::Host, WireError::NotANumber},
      {"IMG:", Sender::Client, WireError::NotANumber},
      {"XYZ:1", Sender::Client, WireError::UnknownCode},
      {"", Sender::Host, WireError::UnknownCode},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.item, c.from).Error, c.error) << c.item;
  // Texts are cut to their limits, never in the middle of a character.
  const Decoded name = Decode("NAM:" + std::string(20000, 'n'), Sender::Client);
  EXPECT_EQ(name.Message.Text.size(), kMaxNameLength);
  const Decoded chat = Decode("MSG:1" + std::string(199, 'c') + "\xc3\xa9", Sender::Client);
  EXPECT_EQ(chat.Message.Text, std::string(199, 'c'));
  // A typed escape arrives as what it stands for; a team other than 0 or 1 is no team.
  EXPECT_EQ(Decode("MSG:0%67%66%68", Sender::Host).Message.Text, ", \"");
  EXPECT_EQ(Decode("PTM:12", Sender::Host).Message.Number, -1);
  EXPECT_EQ(Decode("KIL-1", Sender::Client).Message.Number, 1);  // the fourth character is skipped
  // Control characters never travel in a text.
  EXPECT_EQ(Encode({WireCode::Name, -1, -1, 0, "A\tB\x01"}, Sender::Client), "NAM:AB,");
}

TEST(WireCodec, ActionsTravelAsTheirMessages) {
  const Action actions[] = {{ActionKind::PlaySlot, 2, 4},
                            {ActionKind::ChooseTarget, 2, 3},
                            {ActionKind::DiscardSlot, 2, 0},
                            {ActionKind::EndTurn, 2, 2}};
  for (const Action& a : actions) {
    const std::string written = Encode(*MessageFor(a), Sender::Client);
    const Decoded read =
        Decode(std::string_view(written).substr(0, written.size() - 1), Sender::Host);
    const std::optional<Action> back = ActionFrom(read.Message, 2);
    ASSERT_TRUE(back) << written;
    EXPECT_EQ(back->Kind, a.Kind);
    EXPECT_EQ(back->Value, a.Value);
  }
  EXPECT_FALSE(MessageFor({ActionKind::TakeBack, 1, 0}));
  EXPECT_FALSE(ActionFrom({WireCode::Card, 1, 1, 1, {}}, 1));
}

TEST(WireNumbers, OnlyWholeDecimalNumbersInRange) {
  EXPECT_EQ(ParseNumber("42"), 42);
  EXPECT_EQ(ParseNumber("-1"), -1);
  for (const char* bad : {"", "4a", "a", " 4", "-", "99999999999"})
    EXPECT_FALSE(ParseNumber(bad).has_value()) << bad;
}

}  // namespace
}  // namespace vlm::net
