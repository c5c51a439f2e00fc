// Settings file reader: parses the document, copies the known settings with type checks, and
// answers path look-ups into the document for everything else.
#include "platform/Config.h"

#include <charconv>
#include <limits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/AppInfo.h"
#include "platform/Log.h"

namespace engine {
namespace {

// Turns JSON text into a typed settings record and keeps that record together with the whole
// document in one static state. A load runs from file to text to parsed document, then through one
// reader per value type, and replaces the state only once the new record is complete; a failed
// load puts back the defaults. Path look-ups walk the stored document, so a change made through
// Mutable() does not show in Raw() or Find(). Pointers from Find() point into that document and
// must not be kept across a load or reset.
struct ConfigState {
  Settings settings;
  Json raw = Json::object();
};

ConfigState& State() {
  static ConfigState state;
  return state;
}

void WrongType(std::string_view origin, const char* key, const char* expected) {
  Debug::LogWarning(std::string("Config: ") + std::string(origin) + ": \"" + key + "\" must be " +
                    expected + "; the default is kept");
}

void ReadString(const Json& doc, std::string_view origin, const char* key, std::string& field) {
  auto it = doc.find(key);
  // A missing key is normal and stays silent; only a value of the wrong type is logged.
  if (it == doc.end()) return;
  if (it->is_string())
    field = it->get<std::string>();
  else
    WrongType(origin, key, "a string");
}

void ReadBool(const Json& doc, std::string_view origin, const char* key, bool& field) {
  auto it = doc.find(key);
  if (it == doc.end()) return;
  if (it->is_boolean())
    field = it->get<bool>();
  else
    WrongType(origin, key, "true or false");
}

void ReadPositiveInt(const Json& doc, std::string_view origin, const char* key, int& field) {
  auto it = doc.find(key);
  if (it == doc.end()) return;
  // The type test comes first, since get would throw on a text value. The range is checked in long
  // long before narrowing, so 3000000000 is refused instead of wrapping.
  if (it->is_number_integer() && it->get<long long>() > 0 &&
      it->get<long long>() <= std::numeric_limits<int>::max())
    field = it->get<int>();
  else
    WrongType(origin, key, "a whole number from 1 to 2147483647");
}

Settings FromDocument(const Json& doc, std::string_view origin) {
  // Starts from the defaults, so a key left out does not keep its value from an earlier load.
  Settings s;
  ReadString(doc, origin, "firstScene", s.firstScene);
  ReadBool(doc, origin, "fullscreen", s.fullscreen);
  ReadString(doc, origin, "operatorServerUrl", s.operatorServerUrl);
  ReadString(doc, origin, "rankingServerUrl", s.rankingServerUrl);
  ReadString(doc, origin, "advertUnitId", s.advertUnitId);
  ReadString(doc, origin, "operatorPasswordHash", s.operatorPasswordHash);
  ReadBool(doc, origin, "testKeys", s.testKeys);
  ReadPositiveInt(doc, origin, "maxCredit", s.maxCredit);
  ReadPositiveInt(doc, origin, "httpStallSeconds", s.httpStallSeconds);
  ReadPositiveInt(doc, origin, "httpMaxAnswerBytes", s.httpMaxAnswerBytes);
  return s;
}

// One step of a dotted path: an object member, or an array element by index.
const Json* Step(const Json& j, std::string_view part) {
  if (j.is_object()) {
    auto it = j.find(std::string(part));
    return it == j.end() ? nullptr : &*it;
  }
  if (!j.is_array()) return nullptr;
  size_t index = 0;
  auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
  // The whole part must be a number: "2x" stops early at the x and is refused, as are "-1" and an
  // empty part.
  if (ec != std::errc() || end != part.data() + part.size() || index >= j.size()) return nullptr;
  return &j[index];
}

}  // namespace

bool Config::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogError("Config: cannot read " + path + "; using the default settings");
    Reset();
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return LoadText(text.str(), path);
}

bool Config::LoadText(std::string_view text, std::string_view origin) {
  std::string error;
  auto doc = ParseJson(text, &error);
  if (!doc || !doc->is_object()) {
    Debug::LogError("Config: " + std::string(origin) + " is not a JSON object (" +
                    (doc ? std::string("wrong top-level type") : error) +
                    "); using the default settings");
    Reset();
    return false;
  }
  // Must run before the move below, which takes the document's contents.
  State().settings = FromDocument(*doc, origin);
  State().raw = std::move(*doc);
  return true;
}

void Config::Reset() {
  State().settings = Settings{};
  State().raw = Json::object();
}

std::string Config::DefaultPath() {
  const char* env = std::getenv("MORVANE_CONFIG");
  if (env && *env) return env;
  return AppInfo::shareFolder() + "/config/morvane.json";
}

const Settings& Config::Get() { return State().settings; }

Settings& Config::Mutable() { return State().settings; }

const Json& Config::Raw() { return State().raw; }

const Json* Config::Find(std::string_view path) {
  const Json& root = State().raw;
  if (path.starts_with("/")) {
    // A malformed pointer, such as one with a bad "~" escape, throws; here it counts as absent.
    try {
      const Json::json_pointer pointer{std::string(path)};
      return root.contains(pointer) ? &root.at(pointer) : nullptr;
    } catch (...) {
      return nullptr;
    }
  }
  const Json* at = &root;
  while (at && !path.empty()) {
    // "a.b.1" steps through "a", "b" and "1"; the last part has no dot, which empties path and
    // ends the loop. An empty path gives the root itself.
    size_t dot = path.find('.');
    at = Step(*at, path.substr(0, dot));
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  }
  return at;
}

}  // namespace engine
