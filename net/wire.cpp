#include "net/wire.h"

#include <charconv>

namespace vlm::net {

namespace {

bool IsBlank(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u >= 1 && u <= 32;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  for (size_t hit; (hit = text.find(from, at)) != std::string::npos; at = hit + from.size()) {
    out.append(text, at, hit - at);
    out.append(to);
  }
  out.append(text, at, std::string::npos);
  text = std::move(out);
}

}  // namespace

std::vector<std::string> CutItems(std::string_view block) {
  const size_t zero = block.find('\0');
  if (zero != std::string_view::npos) block = block.substr(0, zero);
  std::vector<std::string> items;
  size_t i = 0;
  const size_t n = block.size();
  auto skipBlanks = [&] {
    while (i < n && IsBlank(block[i])) ++i;
  };
  skipBlanks();
  while (i < n) {
    std::string item;
    if (block[i] == '"') {
      ++i;
      while (i < n) {
        if (block[i] == '"') {
          if (i + 1 < n && block[i + 1] == '"') {
            item += '"';
            i += 2;
            continue;
          }
          ++i;  // the closing quote
          break;
        }
        item += block[i++];
      }
    } else {
      const size_t start = i;
      while (i < n && block[i] != ',' && !IsBlank(block[i])) ++i;
      item.assign(block.substr(start, i - start));
    }
    items.push_back(std::move(item));
    skipBlanks();
    if (i < n && block[i] == ',') {
      if (i + 1 == n) items.emplace_back();
      ++i;
      skipBlanks();
    }
  }
  return items;
}

Item ReadItem(const std::string& item) {
  Item read;
  read.Code = item.substr(0, 3);
  if (item.size() > 4) read.Payload = item.substr(4);
  return read;
}

int SeatOf(const std::string& payload) {
  if (payload.empty() || payload[0] < '0' || payload[0] > '9') return -1;
  return payload[0] - '0';
}

std::string BodyOf(const std::string& payload) {
  return payload.empty() ? std::string() : payload.substr(1);
}

std::optional<int> ParseNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || end != last) return std::nullopt;
  return value;
}

std::string EscapeChat(const std::string& text) {
  std::string out = text;
  ReplaceAll(out, ",", "%67");
  ReplaceAll(out, " ", "%66");
  return out;
}

std::string UnescapeChat(const std::string& text) {
  std::string out = text;
  ReplaceAll(out, "%67", ",");
  ReplaceAll(out, "%66", " ");
  return out;
}

std::string Message(std::string_view code, std::string_view payload) {
  std::string out;
  out.reserve(code.size() + payload.size() + 2);
  out.append(code);
  out += ':';
  out.append(payload);
  out += ',';
  return out;
}

std::string Message(std::string_view code, int number) {
  return Message(code, std::to_string(number));
}

}  // namespace vlm::net
