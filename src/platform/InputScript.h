// Scripted input for tests, soak runs and support: a plain-text file, one action a line,
//   at <seconds> <action> [args]
// with actions: key <KeyName>, tap <object name>, type <object name> <text>,
// screenshot <file.png>, dump <file.json>, quit. Blank lines and lines starting with # are skipped.
// Unknown actions and objects are reported with their line number and the run goes on.
#pragma once
#include <string>
#include <vector>

namespace engine {

struct ScriptAction {
  int line = 0;          // line number in the file (1-based)
  double at = 0;         // engine time in seconds
  std::string action;    // key, tap, type, screenshot, dump, quit
  std::string argument;  // key name, object name, file
  std::string text;      // text for "type"
};

class InputScript {
 public:
  // Parses script text; bad lines are logged as errors and skipped.
  static std::vector<ScriptAction> Parse(const std::string& text);
  // Loads a script file and runs its actions from the frame loop. False when unreadable.
  static bool Start(const std::string& path);
  // Runs parsed actions from the frame loop (replaces a running script).
  static void Start(std::vector<ScriptAction> actions);
  // Stops the running script.
  static void Stop();
  // Carries out one action now.
  static void Perform(const ScriptAction& action);
};

// Writes every object of the loaded scenes as JSON (scene, name, tag, active, position, and the
// text or sprite it shows). False when the file cannot be written.
bool DumpObjects(const std::string& path);
// The same dump as a JSON text.
std::string DumpObjectsText();

}  // namespace engine
