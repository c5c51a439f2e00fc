// The scene-changing buttons (see SceneCaller.h).
#include "free_play/SceneCaller.h"

#include "platform/Engine.h"
#include "platform/Scene.h"

// Each button handler passes its request straight to the engine; neither keeps any state.
void SceneCaller::CallScene(const std::string& sceneName) { engine::SceneManager::LoadScene(sceneName); }

void SceneCaller::QuitApplication() { engine::Application::Quit(); }
