// The `rng` subcommand of slot-sim: streams the game's random source as raw bytes, for outside
// test suites (`slot-sim rng --raw | dieharder -a -g 200`, scripts/dieharder).
#pragma once

namespace CLI {
class App;
}

namespace slotsim {

// Adds `rng --raw [--seed N] [--bytes N]` to app. The stream runs while the command line is parsed
// and ends the parse with success (or a usage error), so main needs no branch of its own.
void AddRngCommand(CLI::App& app);

}  // namespace slotsim
