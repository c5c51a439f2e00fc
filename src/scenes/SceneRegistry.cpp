// The list of every scene of the game. Each builder lives in its own file next to this one.
#include "scenes/SceneRegistry.h"

#include "platform/Scene.h"

namespace scenes {

void RegisterAll() {}

}  // namespace scenes
