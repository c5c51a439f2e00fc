// Registers the builder of every scene of the game under its scene name.
#pragma once

namespace scenes {

// Registers every scene builder with the engine's scene manager (idempotent).
void RegisterAll();

}  // namespace scenes
