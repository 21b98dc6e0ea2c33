// Session passwords as the lobby keeps them: salted digests, never the typed text.
#pragma once

#include <string>
#include <string_view>

namespace vlm {

// The "Pass" value for a typed session password: empty when there is none, otherwise
// "pbkdf2-sha256$<iterations>$<salt>$<digest>" (PBKDF2-HMAC-SHA256, a fresh random salt,
// Base64 fields).
std::string SessionPassDigest(std::string_view password);

// Whether a session whose "Pass" is `stored` may be joined with the typed password: always when
// it has none, otherwise only when the typed text gives the same digest. A stored value that is
// not a digest of this form (or asks for an unreasonable amount of work) matches nothing.
bool SessionPassMatches(std::string_view stored, std::string_view typed);

}  // namespace vlm
