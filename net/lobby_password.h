// The password challenge's arithmetic: the host sends a fresh nonce, the joining machine answers
// with its HMAC keyed by the typed password, and the host compares that with its own. The
// password never travels and is kept nowhere but in the host's memory.
#pragma once

#include <string>

namespace vlm {

// 16 fresh random bytes as 32 hexadecimal digits; empty when the random source fails (then
// nobody can answer).
std::string PasswordNonce();

// HMAC-SHA256 of the nonce's text keyed by the password, as 64 hexadecimal digits.
std::string PasswordAnswer(const std::string& password, const std::string& nonce);

}  // namespace vlm
