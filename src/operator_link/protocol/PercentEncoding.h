// Percent-encoding of query values: UTF-8 bytes, letters, digits and "-._~" unchanged, every other
// byte as "%" and two upper-case hex digits (a space is "%20", never "+").
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace operator_protocol {

// The value encoded as one URL query component.
std::string PercentEncode(std::string_view value);

// The encoded text decoded back; nullopt when a "%" is not followed by two hex digits. A "+" stays
// a "+" (this encoding never writes one for a space).
std::optional<std::string> PercentDecode(std::string_view encoded);

}  // namespace operator_protocol
