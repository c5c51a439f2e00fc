// Each answer of the operator server in exactly its form, built with AnswerWriter and the layouts
// of AnswerFields.h and ParameterFields.h. The stand-in server answers only through these.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "operator_link/protocol/ParameterFields.h"

namespace operator_protocol {

// Device status: "<status>#<avatar>#<nick>"; status is status_answer::kOn when enabled, any
// other text when not ("OFF").
std::string StatusAnswer(std::string_view status, int avatar, std::string_view nick);

// Operator login accepted: "C" followed by each location ("C#Sala 1#Sala 2"; "C" alone for none).
std::string LoginAcceptedAnswer(const std::vector<std::string>& locations);
// Operator login refused: "NC".
std::string LoginWrongAnswer();
// Operator login with an empty user name or password: "V".
std::string LoginEmptyAnswer();

// Registration of a new device: "C".
std::string RegisteredAnswer();
// Registration of a device already known: "U#<money in>#<money out>", whole money units.
std::string KnownDeviceAnswer(std::int64_t moneyInUnits, std::int64_t moneyOutUnits);

// Readings stored: "OK".
std::string ReadingsStoredAnswer();

// Realtime poll: the command ("SC" when none is given, else its number: N > 0 money units of
// credit, or realtime_answer::kPayOut), the status ("OFF" when switched off, else "ON"), "0" in
// the field the device does not read, and the release order.
std::string RealtimeAnswer(std::optional<std::int32_t> command, bool switchedOff, std::int32_t releaseOrder);

// Parameters: the 32 fields in order; field texts are given as stored (version at field 0).
std::string ParametersAnswer(const std::array<std::string, parameters_answer::kFieldCount>& fields);

}  // namespace operator_protocol
