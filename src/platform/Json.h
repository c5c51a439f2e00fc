// The engine's JSON reader: a parse that never throws and safe getters that fall back to a
// default on a missing member or a member of another type. Built on nlohmann::json.
#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::json;

// Parses text as one JSON document; nullopt on malformed input, with the reason in *error
// (when error is not null). Never throws.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// Member key of object j, or nullptr when j is not an object or has no such member. With
// ignoreCase the first member whose name matches without regard to ASCII letter case is taken.
const Json* JsonMember(const Json& j, std::string_view key, bool ignoreCase = false);

// Member key as a 32-bit int: a JSON integer in range, or a string holding a whole decimal number
// in range (servers often quote numbers); def otherwise.
int JsonInt(const Json& j, std::string_view key, int def = 0, bool ignoreCase = false);
// Member key as a 64-bit int, read like JsonInt; def otherwise.
std::int64_t JsonInt64(const Json& j, std::string_view key, std::int64_t def = 0,
                       bool ignoreCase = false);
// Member key as a double: any JSON number, or a string holding a decimal number ("." as the
// decimal mark); def otherwise.
double JsonDouble(const Json& j, std::string_view key, double def = 0.0, bool ignoreCase = false);
// Member key as text: a JSON string as it is; def for any other type or a missing member.
std::string JsonString(const Json& j, std::string_view key, std::string_view def = "",
                       bool ignoreCase = false);
// Member key as a bool: a JSON boolean; def otherwise.
bool JsonBool(const Json& j, std::string_view key, bool def = false, bool ignoreCase = false);

// Serialises j as JSON text, compact by default or indented by `indent` spaces; never throws
// (invalid UTF-8 in strings becomes U+FFFD).
std::string JsonDump(const Json& j, int indent = -1);

}  // namespace engine
