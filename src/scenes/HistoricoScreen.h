// The layout both history screens ("entradas", "saidas") share: a title, the 15 rows of dates and
// amounts (and validation codes on the money-out screen) and the three buttons of their keys.
#pragma once
#include "operator_menu/TelaHistorico.h"

namespace engine {
class GameObject;
class Scene;
}

namespace scenes {

// Builds a history screen with this component, tag and title; validation adds the code column.
void BuildHistorico(engine::Scene& scene, operator_menu::TelaHistorico* (*make)(engine::GameObject*), const char* tag,
                    const char* title, bool validation);

}  // namespace scenes
