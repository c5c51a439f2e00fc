// The machine store naming the round controller above it.
#include "game/MainScript.h"

int StoreIncludesGame() { return 0; }
