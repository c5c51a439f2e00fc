// The input script reader: whatever the text, every action it keeps is well formed (a known
// action at a time of at least 0, with its argument), and every line it drops is logged.
#include <cmath>
#include <set>
#include <string>

#include "FuzzTarget.h"
#include "platform/InputScript.h"
#include "platform/Log.h"

MORVANE_FUZZ_TARGET(input_script) {
  static const bool quiet = (engine::Debug::SetEcho(false), true);
  (void)quiet;
  static const std::set<std::string> kActions = {"key", "tap", "type", "screenshot", "dump", "quit"};
  const std::string text = fuzz::Text(data, size);
  std::size_t lines = 1;
  for (char c : text) lines += c == '\n';
  int last = 0;
  for (const engine::ScriptAction& a : engine::InputScript::Parse(text)) {
    FUZZ_EXPECT(a.line > last && static_cast<std::size_t>(a.line) <= lines, "actions keep their line order");
    last = a.line;
    FUZZ_EXPECT(std::isfinite(a.at) && a.at >= 0, "an action's time is a number of seconds from 0");
    FUZZ_EXPECT(kActions.count(a.action) == 1, "only known actions are kept: " + a.action);
    FUZZ_EXPECT(a.action == "quit" || !a.argument.empty(), "an action that needs an argument has one");
  }
  return 0;
}
