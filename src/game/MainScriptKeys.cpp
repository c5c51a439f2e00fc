// The keyboard of the game scene: the test keys that open a bonus game without a win (A roulette,
// S cauldron, D strawberry, G dice; Space is read in Update), and on the keyboard cabinet
// "GameClassico" the keys of the buttons and the credit keys 1, 2 and 5 (100, 200 and 500 credits
// while the store's "creditos_por_teclado" allows it). The bonus games, the double-up and the pay
// table read the same keyboard (dice Y J H M N, roulette B, strawberry B and Y J H M N, ...), so the
// cabinet's keys act only while the game screen itself is in front. The test keys make prizes out
// of nothing: they act only with the setting testKeys on, and only on an idle game screen, so that
// a key can neither stack a second bonus on one in front nor open one over the double-up.
#include "game/MainScript.h"
#include "platform/Config.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "store/Variaveis.h"
#include "store/Database.h"

using engine::Input;
using engine::Key;

namespace {

// A credit key and the credits it enters.
struct CreditKey {
  Key key;
  int credits;
};
constexpr CreditKey kCreditKeys[] = {{Key::Alpha1, 100}, {Key::Alpha2, 200}, {Key::Alpha5, 500}};

// A key of the cabinet and the button operation it presses.
struct ButtonKey {
  Key key;
  void (MainScript::*operation)();
};
constexpr ButtonKey kButtonKeys[] = {
    {Key::Return, &MainScript::Jogar},       {Key::KeypadEnter, &MainScript::Jogar},
    {Key::Up, &MainScript::Aposta},          {Key::Down, &MainScript::ApostaMenos},
    {Key::Right, &MainScript::Linhas},       {Key::Left, &MainScript::LinhasMenos},
    {Key::M, &MainScript::ApmClick},         {Key::X, &MainScript::jAutoClick},
    {Key::F, &MainScript::DobrarNew},        {Key::T, &MainScript::Tabela_Click},
    {Key::P, &MainScript::PagamentoClick},   {Key::C, &MainScript::CancelarPagamento},
    {Key::Escape, &MainScript::menuClik},
};

}  // namespace

void MainScript::OnKey() {
  if (inKeyCheck_) return;  // DobrarNew runs the key check; a key that calls DobrarNew must not loop
  inKeyCheck_ = true;
  // Test keys: the first one pressed opens its bonus game (one a frame: the bonus is then in front).
  constexpr std::pair<Key, int> kBonusKeys[] = {{Key::A, 2}, {Key::S, 1}, {Key::D, 0}, {Key::G, 3}};
  for (const auto& [key, kind] : kBonusKeys)
    if (Input::GetKeyDown(key) && TestKeysActive()) {
      bonusToCall[kind] = 1;
      CallBonus();
    }
  // The cabinet's operator key (a key switch on a real cabinet) opens the readings screen.
  if (keyboard && Input::GetKeyDown(Key::F2)) OpenOperatorMenu();
  if (keyboard && CabinetKeysActive()) {
    for (const ButtonKey& b : kButtonKeys)
      if (Input::GetKeyDown(b.key)) (this->*b.operation)();
    for (const CreditKey& c : kCreditKeys)
      if (Input::GetKeyDown(c.key) && dbase->GetCreditosPorTeclado()) PoeCredito(c.credits);
  }
  inKeyCheck_ = false;
}

bool MainScript::OperatorMenuAllowed() const {
  return InGameScreen() && canInteract && !jogando && !jogaAuto && !Rodando() && !sPgt && !BonusDue() &&
         !DoubleUpOpen();
}

bool MainScript::OpenOperatorMenu() {
  if (!OperatorMenuAllowed()) return false;
  if (!engine::SceneManager::LoadScene(kSceneLeitura, engine::LoadSceneMode::Additive)) return false;
  Variaveis::curScene = Variaveis::leituraScene;  // the game's keys stop at once
  return true;
}

bool MainScript::CabinetKeysActive() const { return InGameScreen() && !bonusShow; }

bool MainScript::TestKeysActive() const {
  if (!engine::Config::Get().testKeys) return false;
  // An offered double-up is no obstacle: the bonus takes the offer back and its exit makes it again.
  return InGameScreen() && canInteract && !jogando && !Rodando() && !sPgt && !BonusDue();
}
