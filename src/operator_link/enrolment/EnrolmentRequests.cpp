// The enrolment requests (see EnrolmentRequests.h).
#include "operator_link/enrolment/EnrolmentRequests.h"

#include "operator_link/Configs.h"
#include "operator_link/protocol/RequestUrl.h"
#include "platform/Http.h"

namespace operator_link {

namespace op = operator_protocol;

// Reads the configuration at each call. The enrolment screen keeps the result from Awake on, while
// the blocked screen asks again before each request.
std::string OperatorServerAddress() { return Configs::Instance()->Server().Address(); }

// The values are handed over by position, without names, so their order in the braces matters:
// swapping two still compiles, since both are strings.
EnrolmentRequest StatusRequest(const std::string& base, const std::string& dispositivo, const std::string& dono) {
  return engine::HttpRequest::Get(op::BuildUrl(base, op::kDeviceStatus, {dispositivo, dono}));
}

EnrolmentRequest LoginRequest(const std::string& base, const std::string& login, const std::string& passwd) {
  return engine::HttpRequest::Get(op::BuildUrl(base, op::kOperatorLogin, {login, passwd}));
}

// Five values in fixed order: identifier, operator, location, nick, avatar. The avatar goes as
// plain decimal text, so 7 is sent as "7".
EnrolmentRequest RegistrationRequest(const std::string& base, const std::string& idprod, const std::string& dono,
                                     const std::string& ponto, const std::string& nick, int avatar) {
  const std::string number = std::to_string(avatar);
  return engine::HttpRequest::Get(op::BuildUrl(base, op::kDeviceRegistration, {idprod, dono, ponto, nick, number}));
}

// Carries no operator or location; the identifier alone names the device.
EnrolmentRequest NickUpdateRequest(const std::string& base, const std::string& idprod, const std::string& nick,
                                   int avatar) {
  const std::string number = std::to_string(avatar);
  return engine::HttpRequest::Get(op::BuildUrl(base, op::kNickUpdate, {idprod, nick, number}));
}

}  // namespace operator_link
