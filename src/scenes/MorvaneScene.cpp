// The touch game scene "Morvane": the reels over x 196 to 755, the line markers beside them, and a
// button for credit entry.
#include "game/reels/ReelLayout.h"
#include "platform/Scene.h"
#include "scenes/GameSceneParts.h"
#include "scenes/GameScenes.h"

namespace scenes {

void BuildMorvane(engine::Scene& scene) {
  GameLayout layout{reel_layout::kMorvane, reel_layout::kMorvaneMarkers};
  layout.infoY = 478;
  layout.keyboard = false;
  BuildGameScene(scene, layout);
}

void RegisterMorvaneScene() { engine::SceneManager::Register("Morvane", BuildMorvane); }

}  // namespace scenes
