#include "shell/rejoin_ticket_file.h"

#include <charconv>
#include <string>
#include <string_view>

#include "profiles/settings.h"

namespace vlm {
namespace {

constexpr const char* kSection = "Rejoin";

bool HostChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-' || c == '_' || c == ':';
}

bool TokenChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '=' || c == '.';
}

bool AllOf(std::string_view text, bool (*ok)(char)) {
  for (char c : text)
    if (!ok(c)) return false;
  return true;
}

// Plain decimal digits only, within [low, high].
std::optional<int> Number(std::string_view text, int low, int high) {
  if (text.empty() || text.size() > 5) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  if (ec != std::errc() || end != text.data() + text.size() || text.front() == '-')
    return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

bool UsableRejoinTicket(const net::RejoinTicket& t) {
  return !t.host.empty() && t.host.size() <= kMaxRejoinHost && AllOf(t.host, HostChar) &&
         t.port >= 1 && t.seat >= 0 && t.seat <= 3 && !t.token.empty() &&
         t.token.size() <= kMaxRejoinToken && AllOf(t.token, TokenChar);
}

std::optional<net::RejoinTicket> ReadRejoinTicket(const std::filesystem::path& exeFolder) {
  const IniDocument file = IniFile(SettingsPath(exeFolder)).Read();
  if (!file.HasSection(kSection)) return std::nullopt;
  const auto port = Number(file.ReadString(kSection, "Port", ""), 1, 65535);
  const auto seat = Number(file.ReadString(kSection, "Seat", ""), 0, 3);
  if (!port || !seat) return std::nullopt;
  net::RejoinTicket ticket;
  ticket.host = file.ReadString(kSection, "Host", "");
  ticket.port = static_cast<uint16_t>(*port);
  ticket.seat = *seat;
  ticket.token = file.ReadString(kSection, "Token", "");
  if (!UsableRejoinTicket(ticket)) return std::nullopt;
  return ticket;
}

IniWrite KeepRejoinTicket(const std::filesystem::path& exeFolder, const net::RejoinTicket& t) {
  if (!UsableRejoinTicket(t)) return ForgetRejoinTicket(exeFolder);
  const IniFile file(SettingsPath(exeFolder));
  IniDocument doc = file.Read();
  doc.RemoveSection(kSection);  // the rows in their order, whatever an older section held
  doc.Set(kSection, "Host", t.host);
  doc.Set(kSection, "Port", std::to_string(t.port));
  doc.Set(kSection, "Seat", std::to_string(t.seat));
  doc.Set(kSection, "Token", t.token);
  return file.Write(doc, FileReaders::OwnerOnly);
}

IniWrite ForgetRejoinTicket(const std::filesystem::path& exeFolder) {
  const IniFile file(SettingsPath(exeFolder));
  IniDocument doc = file.Read();
  if (!doc.RemoveSection(kSection)) return {};
  return file.Write(doc);
}

}  // namespace vlm
