// The operator password check (see OperatorPassword.h).
#include "operator_menu/OperatorPassword.h"

#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/PasswordHash.h"
#include "platform/Prefs.h"

namespace operator_menu {

// Picks the hash that guards the gate and checks typed text against it. The preference is read
// anew for each check and wins over the setting; an empty result means neither holds a hash.
std::string OperatorPassword::ActiveHash() {
  const std::string stored = engine::PlayerPrefs::GetString(kKey, "");
  if (engine::PasswordHash::LooksLikeHash(stored)) return stored;
  // An empty preference is the ordinary case and gives no warning; a malformed one is reported and
  // then passed over for the setting.
  if (!stored.empty())
    engine::Debug::LogWarning(std::string("Seguranca: a preferência ") + kKey +
                              " não guarda um hash de senha; vale a senha padrão (operatorPasswordHash)");
  const std::string& setting = engine::Config::Get().operatorPasswordHash;
  return engine::PasswordHash::LooksLikeHash(setting) ? setting : "";
}

OperatorPassword::Result OperatorPassword::Check(std::string_view typed) {
  const std::string hash = ActiveHash();
  // Handled before Verify so that a missing setup is not reported as a wrong password.
  if (hash.empty()) {
    engine::Debug::LogError("Seguranca: no operator password hash (setting operatorPasswordHash, made with "
                            "`morvane-server hash-password`, docs/CONFIG.md); the gate stays locked");
    return Result::NoPassword;
  }
  return engine::PasswordHash::Verify(hash, typed) ? Result::Right : Result::Wrong;
}

}  // namespace operator_menu
