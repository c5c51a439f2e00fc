// The menus' scene loader and the operator screens' exit routine (see MenuUtils.h).
#include "operator_menu/MenuUtils.h"

#include "operator_menu/MenuScreens.h"
#include "operator_menu/Security.h"
#include "platform/Scene.h"
#include "store/Variaveis.h"

namespace operator_menu {

// Opens and closes screens as scenes, with Variaveis::curScene recording which one is in front.
void MenuUtils::LoadScene(const std::string& scena) { engine::SceneManager::LoadScene(scena); }

bool MenuUtils::OpenScreen(std::string_view scene) {
  return engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Additive);
}

bool MenuUtils::OpenGate(int action) {
  Security::pedido = action;
  if (!OpenScreen(kSceneSeguranca)) return false;
  // Set only after the load succeeds, so a failed load leaves the current screen in front.
  Variaveis::curScene = kSegurancaScene;
  return true;
}

// The tag and callback are taken by value because the coroutine outlives the call that starts it;
// c is a reference and must still exist after the wait.
engine::Routine MenuUtils::Sai(engine::Component& c, std::string tag, int backTo, std::function<void()> then) {
  co_await engine::WaitForSeconds{kExitWait};
  engine::Scene* scene = c.gameObject() ? c.gameObject()->scene() : nullptr;
  if (scene) {
    for (engine::GameObject* o : scene->Objects())
      if (o->tag == tag && !o->isDestroyed()) engine::GameObject::Destroy(o);
  }
  // Must precede then: a screen opened there may set its own curScene, which this would overwrite.
  Variaveis::curScene = backTo;
  if (then) then();
  if (scene && engine::SceneManager::IsLoaded(scene->name())) engine::SceneManager::UnloadScene(scene->name());
}

}  // namespace operator_menu
