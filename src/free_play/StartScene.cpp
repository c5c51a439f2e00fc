// The first scene's component (see StartScene.h).
#include "free_play/StartScene.h"

#include "infrastructure/WatchDog.h"
#include "platform/Scene.h"

void StartScene::Awake() {
  WatchDog::RestorePremio();
  if (!sceneName.empty()) engine::SceneManager::LoadScene(sceneName);
}
