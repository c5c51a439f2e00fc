// The requests of the enrolment and status screens, each built by the protocol's one URL builder
// on the given base address and started at once (a routine waits for `isDone()`). The operator
// password travels only in the login request; the engine's log shows URLs only redacted.
#pragma once
#include <memory>
#include <string>

namespace engine {
class HttpRequest;
}

namespace operator_link {

using EnrolmentRequest = std::shared_ptr<engine::HttpRequest>;

// The base address of the operator server now (Configs).
std::string OperatorServerAddress();

// "verificar_status.php": is the device enabled, and its avatar and nick.
EnrolmentRequest StatusRequest(const std::string& base, const std::string& dispositivo, const std::string& dono);
// "verificauser.php": the operator login.
EnrolmentRequest LoginRequest(const std::string& base, const std::string& login, const std::string& passwd);
// "cadastrar.php": the registration of a new device under a location, with nick and avatar.
EnrolmentRequest RegistrationRequest(const std::string& base, const std::string& idprod, const std::string& dono,
                                     const std::string& ponto, const std::string& nick, int avatar);
// "attnick.php": the nick and avatar of an enrolled device.
EnrolmentRequest NickUpdateRequest(const std::string& base, const std::string& idprod, const std::string& nick,
                                   int avatar);

}  // namespace operator_link
