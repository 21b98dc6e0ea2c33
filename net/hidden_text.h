// The cipher that keeps the lobby's connection texts and statements out of plain sight.
#pragma once

#include <string>
#include <string_view>

namespace vlm {

// Stored text (Base64 of RC4-enciphered bytes) to plain text. The RC4 key is the SHA-1 digest of
// a fixed phrase; every call keys a fresh state, so calls are independent of each other. Base64 is
// read four characters at a time ("=" in a group's fourth place gives two bytes, in its third one
// byte); characters after the last whole group, and everything from a group that is not Base64
// on, are ignored. No other check is made.
std::string HiddenTextDecoder(std::string_view stored);

// The inverse: plain text to stored text, for the tool that makes the built-in texts.
std::string HiddenTextEncoder(std::string_view plain);

}  // namespace vlm
