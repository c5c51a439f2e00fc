// JSON reader implementation: exception-free wrappers over nlohmann::json.
#include "platform/Json.h"

#include <charconv>
#include <limits>

#include "platform/Formats.h"

namespace engine {
namespace {

// Turns text into a JSON value and reads typed members from it, giving the caller's default where
// a value is missing or does not fit. The getters find their member through JsonMember, and the
// integer ones convert it through WholeNumber. The comparison here folds only A to Z, so it does
// not depend on the locale, and other bytes must match exactly.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::optional<std::int64_t> WholeNumber(const Json& v) {
  // Must come before the general integer test, which is also true for unsigned values:
  // 9223372036854775808 would pass there and not fit the signed result. Fractional types give
  // nothing, even 3.0.
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(u);
  }
  if (v.is_number_integer()) return v.get<std::int64_t>();
  if (!v.is_string()) return std::nullopt;
  const std::string& s = v.get_ref<const std::string&>();
  const char* begin = s.data();
  // from_chars takes a leading '-' but not a '+', so the plus is stepped over.
  if (!s.empty() && s[0] == '+') ++begin;
  std::int64_t out = 0;
  auto [end, ec] = std::from_chars(begin, s.data() + s.size(), out);
  // The whole string has to be used up: "12" gives 12, while "12px", "1.5" and an empty string
  // give nothing.
  if (ec != std::errc() || end != s.data() + s.size() || begin == end) return std::nullopt;
  return out;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const std::exception& e) {
    if (error) *error = e.what();
  } catch (...) {
    if (error) *error = "unknown JSON error";
  }
  return std::nullopt;
}

const Json* JsonMember(const Json& j, std::string_view key, bool ignoreCase) {
  if (!j.is_object()) return nullptr;
  if (!ignoreCase) {
    auto it = j.find(std::string(key));
    return it == j.end() ? nullptr : &*it;
  }
  // Walks the members in the object's key order, which is sorted, so with both "id" and "ID"
  // present "ID" is found first.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (SameIgnoringCase(it.key(), key)) return &*it;
  return nullptr;
}

int JsonInt(const Json& j, std::string_view key, int def, bool ignoreCase) {
  const Json* v = JsonMember(j, key, ignoreCase);
  if (!v) return def;
  auto n = WholeNumber(*v);
  // Checked before narrowing: 3000000000 gives def here, while JsonInt64 returns it.
  if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return def;
  return static_cast<int>(*n);
}

std::int64_t JsonInt64(const Json& j, std::string_view key, std::int64_t def, bool ignoreCase) {
  const Json* v = JsonMember(j, key, ignoreCase);
  if (!v) return def;
  return WholeNumber(*v).value_or(def);
}

double JsonDouble(const Json& j, std::string_view key, double def, bool ignoreCase) {
  const Json* v = JsonMember(j, key, ignoreCase);
  if (!v) return def;
  if (v->is_number()) return v->get<double>();
  if (v->is_string()) return ParseDouble(v->get_ref<const std::string&>()).value_or(def);
  return def;
}

std::string JsonString(const Json& j, std::string_view key, std::string_view def, bool ignoreCase) {
  const Json* v = JsonMember(j, key, ignoreCase);
  if (!v || !v->is_string()) return std::string(def);
  return v->get<std::string>();
}

bool JsonBool(const Json& j, std::string_view key, bool def, bool ignoreCase) {
  const Json* v = JsonMember(j, key, ignoreCase);
  // Numbers and strings are not converted, so 1 or "true" gives def.
  if (!v || !v->is_boolean()) return def;
  return v->get<bool>();
}

std::string JsonDump(const Json& j, int indent) {
  try {
    return j.dump(indent, ' ', false, Json::error_handler_t::replace);
  } catch (...) {
    // Still a valid JSON text, so the caller gets something that parses.
    return "null";
  }
}

}  // namespace engine
