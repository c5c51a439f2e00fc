// Every request of the operator server: its literal path after the base address and its query keys
// in the order they are sent. The device, the stand-in server and the tests all take paths and keys
// from here, so a path or key exists exactly once in the code.
#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace operator_protocol {

// A GET request whose whole input is its query: path, then the keys in sending order.
template <std::size_t N>
struct Request {
  std::string_view path;                 // appended to the base address, e.g. "verificar_status.php"
  std::array<std::string_view, N> keys;  // query keys, in the order they are sent
};

// A POST request carrying a multipart form of text fields, in sending order.
struct FormRequest {
  std::string_view path;                  // appended to the base address
  std::array<std::string_view, 4> fields;  // form field names, in the order they are sent
};

// Device status: is the device enabled, and its avatar and nick.
inline constexpr Request<2> kDeviceStatus{"verificar_status.php", {"idprod", "dono"}};
// Operator login: user name and password of the operator account (the password travels only here).
inline constexpr Request<2> kOperatorLogin{"verificauser.php", {"login", "passwd"}};
// Device registration under an operator, one of its locations, a nick and an avatar number.
inline constexpr Request<5> kDeviceRegistration{"cadastrar.php",
                                                {"idprod", "dono", "ponto", "nick", "avatar"}};
// Nick and avatar update of an enrolled device.
inline constexpr Request<3> kNickUpdate{"attnick.php", {"idprod", "nick", "avatar"}};
// Parameters of the device (the 32-field answer of ParameterFields.h).
inline constexpr Request<1> kParameters{"verificar_parametros.php", {"idprod"}};
// Readings upload: total money in and out, and both since the last virtual reset, in credits.
inline constexpr Request<5> kReadingsUpload{
    "sendleiturarealtime.php", {"idprod", "entrada", "saida", "entrada_virtual", "saida_virtual"}};
// Realtime poll: the three pools in money units and the parameter version applied.
inline constexpr Request<5> kRealtimePoll{"verificar_realtime.php",
                                          {"idprod", "acum1", "acum2", "acum3", "dispversion"}};
// Jackpot lock: the device awarded a released jackpot; its answer is not read.
inline constexpr Request<1> kJackpotLock{"travar_acumulado.php", {"idprod"}};
// Release version: the version text of the current release.
inline constexpr Request<0> kReleaseVersion{"get_versao.php", {}};
// Calendar claim time, read: the whole body is the stored claim time, or empty.
inline constexpr Request<1> kCalendarRead{"get_data_ultimo_bonus_diario.php", {"idprod"}};
// Calendar claim time, write: stores the given text (empty clears it); its answer is not read.
inline constexpr Request<2> kCalendarWrite{"set_data_ultimo_bonus_diario.php", {"idprod", "data"}};
// Log upload: device identifier, operating system, app version, and the log lines.
inline constexpr FormRequest kLogUpload{"add_crashlog.php", {"idprod", "platform", "version", "text"}};

}  // namespace operator_protocol
