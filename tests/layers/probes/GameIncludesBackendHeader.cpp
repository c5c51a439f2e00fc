// A game file that names a backend header of the engine: it is not on the game's include path.
#include "platform/internal/SdlDraw.h"

int GameIncludesBackendHeader() { return 0; }
