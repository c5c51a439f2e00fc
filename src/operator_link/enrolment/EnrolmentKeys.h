// The preference keys of the device's enrolment and the texts that stand for "none" in them.
#pragma once

namespace operator_link {

// Device identifier made at enrolment (string; "default" when absent: not enrolled).
inline constexpr const char* kDispositivo = "dispositivo";
// User name of the operator account the device is enrolled under (string; "default" when absent).
inline constexpr const char* kUsername = "username";
// The player's nick and avatar number as the operator server last reported them (strings).
inline constexpr const char* kNick = "nick";
inline constexpr const char* kAvatar = "avatar";
// 1 once the free-play start grant was given (int); a cabinet stores 1 so that none ever is.
inline constexpr const char* kInitCredito = "initcredito";
// What "dispositivo" and "username" read as when absent; "default" as identifier means not enrolled.
inline constexpr const char* kNotEnrolled = "default";

}  // namespace operator_link
