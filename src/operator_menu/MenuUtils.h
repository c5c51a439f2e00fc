// MenuUtils: the small scene loader the menus' buttons call, and the common moves of the operator
// screens: opening a screen over the one in front, and the exit routine every screen runs (wait
// 0.1 s, remove the objects of the screen's tag, put the screen behind in front again).
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "bonus/common/LigacaoJogo.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace operator_menu {

class MenuUtils : public engine::Component {
 public:
  // Loads the scene of that name in place of the current one (unknown names are logged).
  void LoadScene(const std::string& scena);

  // Loads the screen's scene additively; false (logged) for an unknown scene.
  static bool OpenScreen(std::string_view scene);
  // The exit routine of a screen owned by c: waits 0.1 s of engine time, destroys every object of
  // c's scene that carries tag, sets curScene to backTo, runs then (when given: the screen to
  // open next) and unloads the (empty) scene.
  static engine::Routine Sai(engine::Component& c, std::string tag, int backTo, std::function<void()> then = {});
  // Opens the password gate over the screen in front for this action (Security.h); curScene is
  // the gate's while it is open.
  static bool OpenGate(int action);
  // Seconds an exit waits before it removes the screen.
  static constexpr double kExitWait = 0.1;
};

// The component T of the object of that name in c's scene (how a screen finds its texts and
// controls when it starts); null when there is none.
template <class T>
T* NaTela(const engine::Component& c, std::string_view name) {
  engine::GameObject* o = bonus::NaCena(c, name);
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace operator_menu
