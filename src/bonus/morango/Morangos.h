// The strawberry pick's score hook: when the scene triggers it (the empty strawberry ends the
// pick), it adds 2000 to the tournament score when all eleven prize strawberries were found, else
// 100 per strawberry found.
#pragma once
#include "platform/Object.h"

namespace engine {
class Text;
}

class Morangos : public engine::Component {
 public:
  // The count of prize strawberries found (set by the scene).
  engine::Text* transcript = nullptr;

  // The points of the shown count (0 when it is not a whole number).
  int Pontos() const;
  // Sends them to the live panel.
  void GetPrize();
};
