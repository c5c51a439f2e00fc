// The device identifier and the build number on the menu, for players' support.
#pragma once
#include "platform/Object.h"

namespace engine {
class Text;
}

class AppFields : public engine::Component {
 public:
  // The two texts (set by the scene; each may be null).
  engine::Text* identifier = nullptr;
  engine::Text* version = nullptr;

  // "ID: " + "dispositivo" (empty when missing) and "Build: " + the app's version.
  void Start() override;
};
