// The 4:3 picture (see ResolutionManager.h).
#include "free_play/helpers/ResolutionManager.h"

#include "platform/Config.h"
#include "platform/Engine.h"

void ResolutionManager::Awake() {
  const int width = engine::Application::screenWidth();
  // Only the first wake-up with a known width computes; later ones reuse the values. A 1280 x 720
  // screen gives 1280 * 600 / 800 = 960 and a ratio of 720 / 960 = 0.75.
  if (NEW_HEIGHT == -1 && width > 0) {
    NEW_HEIGHT = width * 600 / 800;
    INVERSE_PROPORTION = static_cast<float>(engine::Application::screenHeight()) / static_cast<float>(NEW_HEIGHT);
  }
  // With no width yet the height is still -1, so a later wake-up tries again.
  if (NEW_HEIGHT <= 0) return;
  for (engine::GameObject* o : objectsToMaintain)
    if (o) o->transform.localScale.x *= INVERSE_PROPORTION;
  engine::Application::SetResolution(width, NEW_HEIGHT, engine::Config::Get().fullscreen);
}

void ResolutionManager::ResetForRun() {
  NEW_HEIGHT = -1;
  INVERSE_PROPORTION = -1;
}
