// The pictures of one symbol of a theme (Top, Middle, Bottom and the two win-animation frames).
// The record is declared next to the reel cell that draws it; the skin code includes it from here.
#pragma once
#include "game/reels/SlotSprites.h"
