// The device identifier from the platform's identifier (see DeviceIdentifier.h).
#include "operator_link/enrolment/DeviceIdentifier.h"

namespace operator_link {

std::optional<std::string> DeviceIdentifierFrom(std::string_view platformId) {
  if (platformId.size() < kPlatformIdMinimum) return std::nullopt;
  std::string id(platformId.substr(3, kDeviceIdLength));
  for (char& c : id)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return id;
}

}  // namespace operator_link
