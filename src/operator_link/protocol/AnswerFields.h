// The layout of every answer: field numbers and the tokens that carry a meaning. Readers on the
// device and the stand-in server's writer use these names, never bare numbers. The parameters
// answer has its own table (ParameterFields.h).
#pragma once
#include <cstdint>
#include <string_view>

namespace operator_protocol {

// Device status answer: "ON#7#Maria".
namespace status_answer {
inline constexpr int kStatus = 0;               // "ON" when enabled; any other text: not enabled
inline constexpr int kAvatar = 1;               // avatar number in decimal, kept as text
inline constexpr int kNick = 2;                 // nick; empty when none chosen yet
inline constexpr std::string_view kOn = "ON";
}  // namespace status_answer

// Operator login answer: "C#Sala 1#Sala 2", "NC" or "V".
namespace login_answer {
inline constexpr int kToken = 0;
inline constexpr int kFirstLocation = 1;        // fields 1 to the last: the operator's locations
inline constexpr std::string_view kAccepted = "C";
inline constexpr std::string_view kWrong = "NC";  // user name or password wrong
inline constexpr std::string_view kEmpty = "V";   // user name or password empty
}  // namespace login_answer

// Device registration answer: "C", or "U#12#3" (totals in whole money units).
namespace registration_answer {
inline constexpr int kToken = 0;
inline constexpr int kMoneyIn = 1;              // with "U": money-in total, money units
inline constexpr int kMoneyOut = 2;             // with "U": money-out total, money units
inline constexpr std::string_view kRegistered = "C";
inline constexpr std::string_view kKnown = "U";
}  // namespace registration_answer

// Readings upload answer: "OK" when stored.
namespace readings_answer {
inline constexpr int kToken = 0;
inline constexpr std::string_view kStored = "OK";
}  // namespace readings_answer

// Realtime poll answer: "SC#ON#0#0", "5#ON#0#2", "-7#OFF#0#0".
namespace realtime_answer {
inline constexpr int kCommand = 0;              // "SC", or a whole number (below)
inline constexpr int kStatus = 1;               // "OFF" when switched off; any other text: on
inline constexpr int kUnread = 2;               // not read by the device
inline constexpr int kReleaseOrder = 3;         // jackpot release order ("destrava")
inline constexpr std::string_view kNoCommand = "SC";
inline constexpr std::string_view kOff = "OFF";
inline constexpr std::int32_t kPayOut = -7;     // asks the device for a pay-out of its credit
}  // namespace realtime_answer

// One money unit in credits: credit commands and registration totals count money units.
inline constexpr std::int64_t kCreditsPerMoneyUnit = 100;

}  // namespace operator_protocol
