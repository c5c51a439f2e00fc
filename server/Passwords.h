// Password hashing and random tokens with libsodium: crypto_pwhash strings (Argon2id, its
// interactive cost) for operator and admin passwords, and random hex tokens for console sessions.
#pragma once
#include <string>
#include <string_view>

namespace morvane_server {

// The crypto_pwhash string of the password (salt and cost inside); throws std::runtime_error when
// libsodium cannot start or runs out of memory.
std::string HashPassword(std::string_view password);

// True when the password matches the crypto_pwhash string; false for a malformed string.
bool VerifyPassword(const std::string& hash, std::string_view password);

// True when text looks like a crypto_pwhash string this server can verify ("$argon2id$...").
bool IsPasswordHash(std::string_view text);

// A random token of `bytes` random bytes as lower-case hex (32 bytes: 64 characters).
std::string RandomToken(std::size_t bytes = 32);

// True when both texts are equal and not empty, compared in time independent of where they
// differ (session tokens, CSRF values).
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace morvane_server
