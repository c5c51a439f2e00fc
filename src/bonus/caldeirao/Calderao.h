// The cauldron's score hook: when the scene triggers it (the game hands back to the round
// controller), it adds the opened multiplier × 10 to the tournament score when the bonus text is
// exactly "true", else × 5.
#pragma once
#include "platform/Object.h"

namespace engine {
class Text;
}

class Calderao : public engine::Component {
 public:
  // The multiplier shown and the bonus text (set by the scene).
  engine::Text* multiplier = nullptr;
  engine::Text* bonus = nullptr;

  // The points of the shown multiplier (0 when it is not a whole number).
  int Pontos() const;
  // Sends them to the live panel.
  void GetPremio();
};
