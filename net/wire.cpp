#include "net/wire.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace vlm::net {

namespace {

// How a payload is written.
enum class Form {
  Number,      // N
  SeatNumber,  // S N
  Text,        // escaped text
  SeatText,    // S escaped text
  SeatCard,    // S K N
  SeatTeam,    // S digit; anything else is no team (-1)
  Count,       // the seat count as one digit, then "0"; only the digit is read
};

struct CodeRow {
  WireCode code;
  std::string_view text;
  Form fromHost;
  Form fromClient;
  std::size_t textLimit;  // Text and SeatText forms
};

// Every code this copy speaks.
constexpr std::array<CodeRow, 28> kCodes{{
    {WireCode::Portrait, "IMG", Form::SeatNumber, Form::Number, 0},
    {WireCode::Name, "NAM", Form::SeatText, Form::Text, kMaxNameLength},
    {WireCode::SeatNumber, "PIN", Form::Number, Form::Number, 0},
    {WireCode::SeatTaken, "PCO", Form::Number, Form::Number, 0},
    {WireCode::SeatFree, "PDI", Form::Number, Form::Number, 0},
    {WireCode::Team, "PTM", Form::SeatTeam, Form::SeatTeam, 0},
    {WireCode::Card, "CRD", Form::SeatCard, Form::SeatCard, 0},
    {WireCode::Leave, "KIL", Form::Number, Form::Number, 0},
    {WireCode::LeaveConfirmed, "OKD", Form::Number, Form::Number, 0},
    {WireCode::SetUpDone, "CON", Form::Count, Form::Count, 0},
    {WireCode::SeatCount, "PCN", Form::Number, Form::Number, 0},
    {WireCode::Chat, "MSG", Form::SeatText, Form::SeatText, kMaxChatLength},
    {WireCode::Play, "PLC", Form::Number, Form::Number, 0},
    {WireCode::Target, "SOP", Form::Number, Form::Number, 0},
    {WireCode::Discard, "DSC", Form::Number, Form::Number, 0},
    {WireCode::EndTurn, "ETR", Form::Number, Form::Number, 0},
    {WireCode::Notice, "NTC", Form::Text, Form::Text, kMaxChatLength},
    {WireCode::Challenge, "CHL", Form::Text, Form::Text, kMaxProofLength},
    {WireCode::ChallengeAnswer, "RSP", Form::Text, Form::Text, kMaxProofLength},
    {WireCode::PasswordVerdict, "PWD", Form::Number, Form::Number, 0},
    {WireCode::Battle, "BTL", Form::Number, Form::Number, 0},
    {WireCode::Digest, "DGS", Form::Text, Form::Text, kDigestLength},
    {WireCode::StateRequest, "SRQ", Form::Number, Form::Number, 0},
    {WireCode::Snapshot, "SNP", Form::Text, Form::Text, kMaxSnapshotLength},
    {WireCode::SeatHeld, "HLD", Form::SeatNumber, Form::SeatNumber, 0},
    {WireCode::SeatToken, "TOK", Form::Text, Form::Text, kMaxTokenText},
    {WireCode::Rejoin, "RJN", Form::SeatText, Form::SeatText, kMaxTokenText},
    {WireCode::RejoinRefused, "RJX", Form::Number, Form::Number, 0},
}};

const CodeRow* RowOf(WireCode code) {
  for (const CodeRow& row : kCodes)
    if (row.code == code) return &row;
  return nullptr;
}

const CodeRow* RowOf(std::string_view text) {
  for (const CodeRow& row : kCodes)
    if (row.text == text) return &row;
  return nullptr;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (text.find(from) == std::string::npos) return;
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  for (std::size_t hit; (hit = text.find(from, at)) != std::string::npos; at = hit + from.size()) {
    out.append(text, at, hit - at);
    out.append(to);
  }
  out.append(text, at, std::string::npos);
  text = std::move(out);
}

int DigitOf(char c) {
  return c >= '0' && c <= '9' ? c - '0' : -1;
}

}  // namespace

std::string_view CodeText(WireCode code) {
  const CodeRow* row = RowOf(code);
  return row ? row->text : std::string_view();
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

std::string EscapeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == ',') {
      out += "%67";
    } else if (c == ' ') {
      out += "%66";
    } else if (c == '"') {
      out += "%68";
    } else if (static_cast<unsigned char>(c) >= 32) {
      out += c;
    }
  }
  return out;
}

std::string UnescapeText(std::string_view text) {
  std::string out(text);
  ReplaceAll(out, "%67", ",");
  ReplaceAll(out, "%66", " ");
  ReplaceAll(out, "%68", "\"");
  return out;
}

std::string CutText(std::string text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  std::size_t end = bytes;
  // Back to the start of a UTF-8 character.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

std::string Encode(const WireMessage& m, Sender from) {
  const CodeRow* row = RowOf(m.Code);
  if (!row) return {};
  std::string out(row->text);
  out += ':';
  const std::string seat = std::to_string(m.Seat);
  switch (from == Sender::Host ? row->fromHost : row->fromClient) {
    case Form::Number:
      out += std::to_string(m.Number);
      break;
    case Form::SeatNumber:
    case Form::SeatTeam:
      out += seat + std::to_string(m.Number);
      break;
    case Form::Text:
      out += EscapeText(m.Text);
      break;
    case Form::SeatText:
      out += seat + EscapeText(m.Text);
      break;
    case Form::SeatCard:
      out += seat + std::to_string(m.Slot) + std::to_string(m.Number);
      break;
    case Form::Count:
      out += std::to_string(m.Number) + "0";
      break;
  }
  out += ',';
  return out;
}

Decoded Decode(std::string_view item, Sender from) {
  Decoded d;
  // The first three characters are the code; the fourth is taken to be the colon, whatever it is.
  const CodeRow* row = RowOf(item.substr(0, 3));
  const std::string_view payload = item.size() > 4 ? item.substr(4) : std::string_view();
  d.Payload = std::string(payload);
  if (!row) {
    d.Error = WireError::UnknownCode;
    return d;
  }
  // Only a quoted item can hold these; no message of ours ever does.
  if (item.find_first_of(",\"") != std::string_view::npos ||
      std::any_of(item.begin(), item.end(),
                  [](char c) { return static_cast<unsigned char>(c) <= 32; })) {
    d.Error = WireError::BadPayload;
    return d;
  }
  WireMessage& m = d.Message;
  m.Code = row->code;
  const int seat = payload.empty() ? -1 : DigitOf(payload[0]);
  const std::string_view body = payload.empty() ? payload : payload.substr(1);
  auto number = [&](std::string_view text) {
    const std::optional<int> n = ParseNumber(text);
    if (n) {
      m.Number = *n;
    } else {
      d.Error = WireError::NotANumber;
      d.Payload = std::string(text);
    }
  };
  switch (from == Sender::Host ? row->fromHost : row->fromClient) {
    case Form::Number:
      number(payload);
      break;
    case Form::SeatNumber:
      m.Seat = seat;
      number(body);
      break;
    case Form::Text:
      m.Text = CutText(UnescapeText(payload), row->textLimit);
      break;
    case Form::SeatText:
      m.Seat = seat;
      m.Text = CutText(UnescapeText(body), row->textLimit);
      break;
    case Form::SeatCard:
      m.Seat = seat;
      m.Slot = body.empty() ? -1 : DigitOf(body[0]);
      number(body.empty() ? body : body.substr(1));
      break;
    case Form::SeatTeam:
      m.Seat = seat;
      m.Number = body == "0" ? 0 : body == "1" ? 1 : -1;
      break;
    case Form::Count:
      m.Number = seat;  // the first digit
      break;
  }
  return d;
}

std::optional<WireMessage> MessageFor(const Action& action) {
  WireMessage m;
  m.Number = action.Value;
  switch (action.Kind) {
    case ActionKind::PlaySlot:
      m.Code = WireCode::Play;
      return m;
    case ActionKind::ChooseTarget:
      m.Code = WireCode::Target;
      return m;
    case ActionKind::DiscardSlot:
      m.Code = WireCode::Discard;
      return m;
    case ActionKind::EndTurn:
      m.Code = WireCode::EndTurn;
      return m;
    case ActionKind::Leave:
      m.Code = WireCode::Leave;  // "KIL:" with the leaving seat
      m.Number = action.Seat;
      return m;
    case ActionKind::TakeBack:
      break;
  }
  return std::nullopt;
}

std::optional<Action> ActionFrom(const WireMessage& m, int actingSeat) {
  switch (m.Code) {
    case WireCode::Play:
      return Action{ActionKind::PlaySlot, actingSeat, m.Number};
    case WireCode::Target:
      return Action{ActionKind::ChooseTarget, actingSeat, m.Number};
    case WireCode::Discard:
      return Action{ActionKind::DiscardSlot, actingSeat, m.Number};
    case WireCode::EndTurn:
      return Action{ActionKind::EndTurn, actingSeat, m.Number};
    default:
      return std::nullopt;
  }
}

}  // namespace vlm::net
