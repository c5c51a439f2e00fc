// Password hashing and random tokens with libsodium.
#include "server/Passwords.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace morvane_server {
namespace {

// Wraps libsodium for password hashes, random tokens and comparison of secrets. Functions that
// call into the library go through StartSodium first; its static local runs sodium_init once, even
// when several threads arrive together, and keeps the result, so after a failed start later calls
// throw too.
void StartSodium() {
  static const bool started = sodium_init() >= 0;
  if (!started) throw std::runtime_error("libsodium não pôde iniciar");
}

}  // namespace

std::string HashPassword(std::string_view password) {
  StartSodium();
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("sem memória para o hash da senha");
  return out;
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
  StartSodium();
  if (!IsPasswordHash(hash)) return false;
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

bool IsPasswordHash(std::string_view text) {
  return text.size() < crypto_pwhash_STRBYTES && text.starts_with(crypto_pwhash_STRPREFIX);
}

std::string RandomToken(std::size_t bytes) {
  StartSodium();
  std::vector<unsigned char> raw(bytes);
  randombytes_buf(raw.data(), raw.size());
  // sodium_bin2hex writes two digits per byte and a terminating zero: 32 bytes need 65 characters,
  // and pop_back then drops the zero to leave 64.
  std::string hex(bytes * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), raw.data(), raw.size());
  hex.pop_back();
  return hex;
}

bool SameSecret(std::string_view a, std::string_view b) {
  if (a.size() != b.size() || a.empty()) return false;
  StartSodium();
  return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace morvane_server
