// The keyboard cabinet's game scene "GameClassico": wider reels (x 50 to 750) with the classic
// payline drawing; credit comes from the keys 1, 2 and 5 while the store allows it.
#include "game/reels/ReelLayout.h"
#include "platform/Scene.h"
#include "scenes/GameSceneParts.h"
#include "scenes/GameScenes.h"

namespace scenes {

void BuildGameClassico(engine::Scene& scene) {
  GameLayout layout{reel_layout::kClassico, reel_layout::kClassicoMarkers};
  layout.infoY = 527;
  layout.keyboard = true;
  BuildGameScene(scene, layout);
}

void RegisterGameClassicoScene() { engine::SceneManager::Register("GameClassico", BuildGameClassico); }

}  // namespace scenes
