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
  std::string configPath;   // empty: config/morvane.json next to the program's sources
  std::string inputScript;
  std::string logFile;
  bool dumpPrefs = false;
};

// Runs the game with these options; returns the process exit code.
int RunGame(const Options& options);

}  // namespace app
