// The jackpot room's winner pop-up: each time it is shown it asks the ranking server for the drawn
// identifier and compares it with the player's room identifier; the drawn player sees the reward and
// the claim button, everyone else the consolation text and the close button. Closing it (either
// way) gives the game its buttons back.
#pragma once
#include <string>

#include "platform/Object.h"
#include "platform/Routine.h"

class AcumuladoController;
namespace engine {
class Button;
class Text;
}  // namespace engine

class WinnerPopup : public engine::Component {
 public:
  static constexpr const char* kWinText = "PARABÉNS! Você foi o sorteado, e seu prêmio em créditos é de:";
  static constexpr const char* kLoseText = "Que pena! Não foi dessa vez. Quem sabe na próxima.";

  // Elements (set by the scene).
  engine::Text* sortedID = nullptr;
  engine::Text* winningText = nullptr;
  engine::Text* playerID = nullptr;
  engine::Text* qttText = nullptr;
  engine::Button* winBut = nullptr;
  engine::Button* closeButton = nullptr;
  AcumuladoController* acum = nullptr;
  engine::GameObject* mainScript = nullptr;

  // Shows the pop-up (its object) and fills it.
  void Show();
  // The claim button: the room pays qttText.
  void Claim();
  // The close button: hides the pop-up and gives the game its buttons back.
  void Close();
  // Asks for the drawn winner and fills the texts and buttons.
  engine::Routine Fill();

 private:
  // The last answer named this player (only then does the claim pay).
  bool isWinner_ = false;
};
