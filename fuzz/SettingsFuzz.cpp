// The settings file: whatever the text, a load either takes a JSON object, with every known
// setting of its type and in its range, or refuses it and leaves every default in force.
#include <string>

#include "FuzzTarget.h"
#include "platform/Config.h"
#include "platform/Log.h"

namespace {

bool AllDefaults(const engine::Settings& s) {
  const engine::Settings d;
  return s.firstScene == d.firstScene && s.fullscreen == d.fullscreen && s.operatorServerUrl == d.operatorServerUrl &&
         s.rankingServerUrl == d.rankingServerUrl && s.advertUnitId == d.advertUnitId &&
         s.operatorPasswordHash == d.operatorPasswordHash && s.testKeys == d.testKeys && s.maxCredit == d.maxCredit;
}

}  // namespace

MORVANE_FUZZ_TARGET(settings_file) {
  static const bool quiet = (engine::Debug::SetEcho(false), true);
  (void)quiet;
  const std::string text = fuzz::Text(data, size);
  engine::Config::Mutable().maxCredit = 7;  // a load must replace or reset what was there
  const bool loaded = engine::Config::LoadText(text, "fuzz");
  const engine::Settings& s = engine::Config::Get();
  FUZZ_EXPECT(s.maxCredit > 0, "the credit ceiling stays above 0");
  if (!loaded) {
    FUZZ_EXPECT(AllDefaults(s), "a refused file leaves every default");
    FUZZ_EXPECT(engine::Config::Raw().is_object() && engine::Config::Raw().empty(), "and no document");
    return 0;
  }
  FUZZ_EXPECT(engine::Config::Raw().is_object(), "a loaded document is an object");
  // Later settings are read by path; no path, however odd, may throw.
  for (auto it = engine::Config::Raw().begin(); it != engine::Config::Raw().end(); ++it) {
    engine::Config::Find(it.key());
    engine::Config::Find("/" + it.key());
    engine::Config::Value<int>(it.key() + ".0", 0);
    engine::Config::Value(it.key(), "");
  }
  return 0;
}
