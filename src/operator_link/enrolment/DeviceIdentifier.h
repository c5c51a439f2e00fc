// The device identifier made at enrolment: the 8 characters of the platform's unique device
// identifier that start at its fourth character, in upper case ("3f9a0c12d4..." -> "A0C12D4E").
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace operator_link {

// Fewest characters of a platform identifier that gives a whole device identifier (3 + 8).
inline constexpr std::size_t kPlatformIdMinimum = 11;
// Characters of a device identifier.
inline constexpr std::size_t kDeviceIdLength = 8;

// The device identifier of this platform identifier; nullopt when it has fewer than 11 characters
// (it cannot give 8 after the first three, and an identifier cut short would collide).
std::optional<std::string> DeviceIdentifierFrom(std::string_view platformId);

}  // namespace operator_link
