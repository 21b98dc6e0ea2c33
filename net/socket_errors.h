// Socket failures as the game reports them: the operating system's errno turned into the
// game's error code (10004 ... 11004) and the code into its text.
#pragma once

#include <string>

namespace vlm::net {

// The error code for an errno value; 0 stays 0, an errno with no code of its own gives
// kUnknownSocketError, whose text is "Not a WinSock error ?".
int SocketErrorCode(int err);
// The text for an error code, "Not a WinSock error ?" for codes outside the table.
std::string SocketErrorText(int code);

inline constexpr int kUnknownSocketError = 10000;
inline constexpr int kErrBadAddress = 10014;  // host name that does not resolve
inline constexpr int kErrWouldBlock = 10035;
inline constexpr int kErrInProgress = 10036;
inline constexpr int kErrConnReset = 10054;
inline constexpr int kErrRefused = 10061;

}  // namespace vlm::net
