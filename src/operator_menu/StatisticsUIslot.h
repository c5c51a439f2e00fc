// StatisticsUIslot, a text panel with the machine's money in, money out (paid out plus the credit
// still on the machine), their rate and the payout target, read from the store every frame.
#pragma once
#include <string>

#include "platform/Object.h"

namespace engine {
class Text;
}

namespace operator_menu {

class StatisticsUIslot : public engine::Component {
 public:
  // The four texts (set by the scene).
  engine::Text* gainText = nullptr;
  engine::Text* spentText = nullptr;
  engine::Text* rateText = nullptr;
  engine::Text* luckModeText = nullptr;

  // The four texts, as Refresh makes them.
  struct Textos {
    std::string gain, spent, rate, luckMode;
  };
  // Reads "entrada", "saida", "credito" and "dificul" and writes the texts; "?" for every value
  // when a read fails.
  static Textos Monta();
  // Refreshes the texts.
  void Update() override;
};

}  // namespace operator_menu
