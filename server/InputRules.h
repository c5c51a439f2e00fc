// What the operator server accepts as input, in one place: device identifiers, nicks, avatars,
// names of operators and locations, claim times, credit units, release orders and parameter
// values. Each rule returns an empty text when the value is accepted, else why not (Portuguese,
// shown in the console and the command line).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "operator_link/protocol/ParameterFields.h"

namespace morvane_server {

// Highest number of avatars: avatars are numbered 0 to kAvatarCount - 1.
inline constexpr int kAvatarCount = 27;
// The identifier a device sends before it is enrolled; never registered.
inline constexpr std::string_view kUnenrolledDevice = "default";

// 1 to 64 characters: letters, digits, "-" and "_"; not "default".
std::string CheckDeviceId(std::string_view id);
// 3 to 32 characters (UTF-8), valid UTF-8, no control characters, no "[]" (rankings join nicks
// with it) and no "#" (it would split the status answer).
std::string CheckNick(std::string_view nick);
// A whole number from 0 to 26.
std::string CheckAvatar(std::string_view text);
// Operator account names: 1 to 64 characters, letters, digits, ".", "-", "_".
std::string CheckOperatorName(std::string_view name);
// Location names: 1 to 64 characters (UTF-8), no control characters, no "#".
std::string CheckLocation(std::string_view location);
// Claim times: empty, or the round-trip form "2024-05-01T18:30:00.0000000-03:00" (fraction and
// offset optional, "Z" allowed), at most 40 characters.
std::string CheckClaimTime(std::string_view text);
// Credit units: 1 to maxUnits.
std::string CheckCreditUnits(std::int64_t units, std::int64_t maxUnits);
// Release orders the console offers: 0 (none), 2, 3 or 4.
std::string CheckReleaseOrder(std::int64_t order);
// A parameters field value of the given kind (the version field is not set by hand).
std::string CheckParameterValue(const operator_protocol::ParameterField& field, std::string_view value);
// A password: 1 to 128 bytes, no control characters.
std::string CheckPassword(std::string_view password);

// Valid UTF-8 without control characters (C0, DEL, C1).
bool IsCleanText(std::string_view text);
// Number of UTF-8 code points (text assumed valid).
std::size_t CodePoints(std::string_view text);

}  // namespace morvane_server
