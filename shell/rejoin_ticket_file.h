// The ticket back into a running network match, kept in "VLM.ini" as [Rejoin] Host, Port, Seat
// and Token while this machine plays in one, so that a game that crashed or lost its network
// can take its seat back after a restart. The token is a secret: it is kept in a file only its
// owner can read, and never shown or logged.
#pragma once

#include <filesystem>
#include <optional>

#include "base/ini_file.h"
#include "net/rejoin_ticket.h"

namespace vlm {

// The longest token and host name taken from the file.
inline constexpr std::size_t kMaxRejoinToken = 64;
inline constexpr std::size_t kMaxRejoinHost = 253;

// Whether a ticket can be used: a host name or address, a port 1-65535, a seat 0-3 and a token
// of 1-64 characters of A-Z, a-z, 0-9, '-', '_', '=' or '.'.
bool UsableRejoinTicket(const net::RejoinTicket& ticket);

// The kept ticket; nothing when the section is missing or any of its rows is missing or
// unusable (such a section is left as it is, and simply means no rejoin).
std::optional<net::RejoinTicket> ReadRejoinTicket(const std::filesystem::path& exeFolder);
// Keeps the ticket (an unusable one removes the section instead), in one replace of the file.
[[nodiscard]] IniWrite KeepRejoinTicket(const std::filesystem::path& exeFolder,
                                        const net::RejoinTicket& ticket);
// Removes the section; a file without one is left untouched.
[[nodiscard]] IniWrite ForgetRejoinTicket(const std::filesystem::path& exeFolder);

}  // namespace vlm
