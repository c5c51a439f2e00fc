// The screens loaded over the game, opened over the real game scene as the controller opens them:
// the fixture the bonus screens' tests share.
#pragma once
#include <string>

#include "dados/BonusGameFixture.h"
#include "platform/Input.h"

namespace bonus_testing {

class BonusScreenTest : public BonusGameTest {
 protected:
  // Opens a screen through the controller: its test key for the four bonus games, DobrarNew for
  // the double-up, Tabela_Click for the pay table; then runs its first frames.
  bool Abre(const std::string& cena) {
    Rodada(4, 300, Folgado());
    if (cena == "dobra") {
      main->pgAgendado = true;
      main->canDouble = true;
      main->DobrarNew();
    } else if (cena == "tabela") {
      main->Tabela_Click();
    } else {
      using engine::Key;
      const Key tecla = cena == "dados" ? Key::G : cena == "roleta" ? Key::A : cena == "morango" ? Key::D : Key::S;
      engine::Input::PressKey(tecla);
    }
    if (!Until([&] { return engine::SceneManager::IsLoaded(cena); }, 3.0)) return false;
    Frames(2);
    return true;
  }
};

}  // namespace bonus_testing
