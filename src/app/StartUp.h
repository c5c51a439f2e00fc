// Start-up of the game program: settings, preference store, engine, first scene, run, quit.
#pragma once
#include <string>

namespace app {

// Command-line options of `morvane`.
struct Options {
  bool headless = false;
  bool fullscreen = false;
  double runFor = 0;        // virtual seconds; 0 runs until quit
  std::string scene;        // first scene; empty: from the settings
  std::string prefsPath;    // empty: <data folder>/prefs.db
  std::string configPath;   // empty: $MORVANE_CONFIG, else config/morvane.json of the sources
  std::string inputScript;
  std::string logFile;
  bool dumpPrefs = false;
  bool acceptFreshStore = false;  // the operator accepts a fresh store that replaced a damaged one
};

// Exit code of a run stopped by a start-up error: a settings file or log file named explicitly
// that cannot be used, a first scene that does not exist, an input script that cannot be read, or
// art of the scenes that is missing or broken (README.md, "Start-up errors").
inline constexpr int kExitStartUpError = 2;
// Exit code of a run that did not start because another program holds the store file.
inline constexpr int kExitStoreInUse = 3;

// Runs the game with these options; returns the process exit code: 0 after a run (in or out of
// service), kExitStartUpError after a start-up error, kExitStoreInUse when the store file is in use.
int RunGame(const Options& options);

}  // namespace app
