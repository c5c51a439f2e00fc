// The operator's configuration password, checked against a salted slow hash, never against text:
// the preference "ConfigurationPassword" when it holds a password hash (an operator may put one
// there with sqlite3; no screen writes it), else the setting operatorPasswordHash, the machine's
// default password. A typed password is never logged, stored or kept.
#pragma once
#include <string>
#include <string_view>

namespace operator_menu {

class OperatorPassword {
 public:
  // Preference key of a password of the machine's own (a hash string, see PasswordHash.h).
  static constexpr const char* kKey = "ConfigurationPassword";

  // How a check went.
  enum class Result { Right, Wrong, NoPassword };
  // Checks the typed text (exactly: case and spaces count). NoPassword (logged as an error) when
  // neither the preference nor the setting holds a usable hash: then nothing opens the gate.
  static Result Check(std::string_view typed);
  // The hash the check uses ("" when there is none).
  static std::string ActiveHash();
};

}  // namespace operator_menu
