// Password hashes on libsodium (see PasswordHash.h). sodium_init is safe to call from any thread
// and more than once.
#include <sodium.h>

#include "platform/Log.h"
#include "platform/PasswordHash.h"

namespace engine {

namespace {

bool Started() {
  static const bool ok = sodium_init() >= 0;
  return ok;
}

}  // namespace

std::string PasswordHash::Make(std::string_view password) {
  char out[crypto_pwhash_STRBYTES];
  if (!Started() || crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                      crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    Debug::LogError("PasswordHash: no hash could be made (libsodium did not start or ran out of memory)");
    return "";
  }
  return out;
}

bool PasswordHash::Verify(const std::string& hash, std::string_view password) {
  if (!LooksLikeHash(hash) || !Started()) return false;
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

bool PasswordHash::LooksLikeHash(std::string_view text) {
  return !text.empty() && text.size() < crypto_pwhash_STRBYTES && text.starts_with("$argon2");
}

}  // namespace engine
