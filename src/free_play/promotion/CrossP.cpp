// The cross-promotion record (see CrossP.h).
#include "free_play/promotion/CrossP.h"

#include "platform/Json.h"

namespace {

// Takes member name of the object into out when present; false when it is there with another type.
template <class T, class Is>
bool Take(const engine::Json& object, const char* name, T& out, Is is) {
  const auto it = object.find(name);
  // An absent member counts as success and leaves out untouched, which is how the defaults
  // survive. A member that is present but null still has to pass the type test.
  if (it == object.end()) return true;
  if (!is(*it)) return false;
  out = it->template get<T>();
  return true;
}

}  // namespace

// Fills a fresh record through Take, one member after another; error is written only on the paths
// that return nullopt.
std::optional<CrossP> CrossP::Read(std::string_view text, std::string& error) {
  std::string parseError;
  const auto json = engine::ParseJson(text, &parseError);
  if (!json) {
    error = "the promotion record is not JSON: " + parseError;
    return std::nullopt;
  }
  if (!json->is_object()) {
    error = "the promotion record is not a JSON object";
    return std::nullopt;
  }
  CrossP record;
  const auto isInt = [](const engine::Json& j) { return j.is_number_integer(); };
  const auto isText = [](const engine::Json& j) { return j.is_string(); };
  const auto isBool = [](const engine::Json& j) { return j.is_boolean(); };
  // The chain stops at the first member of the wrong type, and the partly filled record is
  // dropped. For "Versao" 3 is taken, while "3" in quotes is refused.
  if (!Take(*json, "Versao", record.Versao, isInt) || !Take(*json, "urlPath", record.urlPath, isText) ||
      !Take(*json, "sponorURl", record.sponorURl, isText) || !Take(*json, "ativo", record.ativo, isBool)) {
    error = "a member of the promotion record has the wrong type";
    return std::nullopt;
  }
  return record;
}
