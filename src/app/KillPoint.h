// A power cut on demand, for the recovery tests of the real program: with the environment
// variable MORVANE_KILL_AT set to a piece of log text, the program kills itself with SIGKILL at
// the start of the frame after the one that logged it for the MORVANE_KILL_COUNT-th time (default
// 1), so the store holds exactly that frame's state, as after a cut at that moment. Unset, nothing
// is installed.
#pragma once

namespace app {

// Installs the kill point the environment asks for (before the engine starts).
void InstallKillPoint();

}  // namespace app
