// The text messages between host and clients: cutting a read into items, reading an item's
// code, payload, seat and number, the chat escaping and building a message.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vlm::net {

// Cuts one read block into items exactly as the wire rules say: a zero byte ends the block,
// characters 1-32 separate like a comma, a double-quoted item may hold anything ("" stands for
// one quote), and a comma that is the block's last character adds one empty item.
std::vector<std::string> CutItems(std::string_view block);

// One item read: the first three characters are the code, everything from the fifth on is the
// payload (the fourth is taken to be the colon, whatever it is).
struct Item {
  std::string Code;
  std::string Payload;
};
Item ReadItem(const std::string& item);

// A seat-addressed payload's seat: its first character as a digit, -1 when it is none.
int SeatOf(const std::string& payload);
// The payload without its first character.
std::string BodyOf(const std::string& payload);

// A whole payload read as a decimal number (an optional minus sign, then digits, nothing else,
// within int range); nothing when it is not one.
std::optional<int> ParseNumber(std::string_view text);

// Chat text as it travels: "," becomes "%67", then " " becomes "%66"; and back.
std::string EscapeChat(const std::string& text);
std::string UnescapeChat(const std::string& text);

// "CCC:" payload "," as one message.
std::string Message(std::string_view code, std::string_view payload);
std::string Message(std::string_view code, int number);

}  // namespace vlm::net
