// The engine's JSON reader, on which the ranking, tournament and jackpot-room replies are read:
// whatever the bytes, parsing never throws, a parsed document writes out and reads back the same,
// and the typed getters give a value of their type or the default on every member.
#include <string>

#include "FuzzTarget.h"
#include "platform/Json.h"

namespace {

constexpr int kDefault = -424242;

// The getters on every member of an object, and on the members of each record of an array
// (the ranking replies are arrays of records).
void ReadMembers(const engine::Json& record) {
  if (!record.is_object()) return;
  for (auto it = record.begin(); it != record.end(); ++it) {
    const std::string& key = it.key();
    const int whole = engine::JsonInt(record, key, kDefault);
    if (whole != kDefault) FUZZ_EXPECT(it->is_number() || it->is_string(), "JsonInt reads numbers and number texts");
    engine::JsonInt64(record, key, 0, true);
    engine::JsonDouble(record, key);
    const std::string text = engine::JsonString(record, key, "\x01");
    if (text != "\x01") FUZZ_EXPECT(it->is_string(), "JsonString reads only strings");
    engine::JsonBool(record, key);
    FUZZ_EXPECT(engine::JsonMember(record, key) != nullptr, "a member is found by its name");
  }
}

}  // namespace

MORVANE_FUZZ_TARGET(json_reply) {
  const std::string text = fuzz::Text(data, size);
  std::string error;
  const auto doc = engine::ParseJson(text, &error);
  if (!doc) {
    FUZZ_EXPECT(!error.empty(), "a refused document says why");
    return 0;
  }
  const std::string written = engine::JsonDump(*doc);
  const auto again = engine::ParseJson(written);
  FUZZ_EXPECT(again.has_value(), "a written document parses");
  if (again && written.find("\xEF\xBF\xBD") == std::string::npos)  // no text was replaced
    FUZZ_EXPECT(*again == *doc, "a written document reads back the same");
  ReadMembers(*doc);
  if (doc->is_array())
    for (const auto& record : *doc) ReadMembers(record);
  return 0;
}
