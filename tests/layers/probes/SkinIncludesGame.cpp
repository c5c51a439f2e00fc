// The theme naming the game's reels: the game is not below the theme.
#include "game/reels/Slot.h"

int SkinIncludesGame() { return 0; }
