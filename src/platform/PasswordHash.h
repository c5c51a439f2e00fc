// Salted, deliberately slow password hashes (libsodium's crypto_pwhash strings, Argon2id at its
// interactive cost): the form of the setting operatorPasswordHash, the same form the stand-in
// operator server keeps and prints with `morvane-server hash-password`. A check costs about a tenth
// of a second on purpose (it slows down guessing); it is made only when an operator confirms.
#pragma once
#include <string>
#include <string_view>

namespace engine {

class PasswordHash {
 public:
  // The crypto_pwhash string of the password (salt and cost inside, "$argon2id$..."); "" when
  // the library cannot start or runs out of memory (logged). Thread-safe.
  static std::string Make(std::string_view password);
  // True when the password matches the hash string; false for an empty or malformed hash.
  // Thread-safe; never logs the password.
  static bool Verify(const std::string& hash, std::string_view password);
  // True when the text has the form of a hash string Verify can check.
  static bool LooksLikeHash(std::string_view text);
};

}  // namespace engine
