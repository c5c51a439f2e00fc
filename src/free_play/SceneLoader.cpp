// The timed return to "Main" (see SceneLoader.h).
#include "free_play/SceneLoader.h"

#include "platform/Scene.h"

void SceneLoader::Start() { StartRoutine(LoadMain(), "LoadMain"); }

engine::Routine SceneLoader::LoadMain() {
  co_await engine::WaitForSeconds{kWaitSeconds};
  engine::SceneManager::LoadScene(kSceneMain);
}
