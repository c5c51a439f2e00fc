// The game program `morvane`: reads the settings, opens the preference store, starts the engine in
// a window (or headless) and runs the first scene.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/KillPoint.h"
#include "app/StartUp.h"

int main(int argc, char** argv) {
  app::Options opt;
  CLI::App cli{"Morvane - a themed video slot machine"};
  cli.add_flag("--headless", opt.headless, "Run without window, sound or display, on the virtual clock");
  cli.add_flag("--fullscreen", opt.fullscreen, "Full screen (cabinets)");
  cli.add_option("--run-for", opt.runFor, "Quit cleanly after this many seconds of game time");
  cli.add_option("--scene", opt.scene, "First scene to load (default from the configuration)");
  cli.add_option("--prefs", opt.prefsPath, "Preference store file (':memory:' for a throwaway store)");
  cli.add_option("--config", opt.configPath, "Settings file (JSON)");
  cli.add_option("--input-script", opt.inputScript, "Scripted input, one 'at <seconds> <action>' a line");
  cli.add_option("--log-file", opt.logFile, "Also write the log to this file");
  cli.add_flag("--dump-prefs", opt.dumpPrefs, "Print every stored key, kind and value as JSON on quit");
  cli.add_flag("--accept-fresh-store", opt.acceptFreshStore,
               "Accept the fresh store that replaced a damaged store file (operator's confirmation)");
  CLI11_PARSE(cli, argc, argv);
  app::InstallKillPoint();  // recovery tests only: MORVANE_KILL_AT
  return app::RunGame(opt);
}
