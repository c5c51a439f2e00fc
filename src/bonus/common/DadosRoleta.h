// The dice and roulette score hook: when the scene triggers it (the result is shown), it adds the
// shown multiplier × 50 to the tournament score.
#pragma once
#include <string>

#include "platform/Object.h"

namespace engine {
class Text;
}

class DadosRoleta : public engine::Component {
 public:
  // The multiplier shown (set by the scene).
  engine::Text* textPremio = nullptr;

  // The points of the shown multiplier (0 when it is not a whole number).
  int Pontos() const;
  // Logs "prize> " with the points and sends them to the live panel (caller is not used).
  void GetPremio(const std::string& caller);
};
