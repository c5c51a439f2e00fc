// Opening and closing of the screens loaded over the game scene: the four bonus games, the
// cauldron's pumpkin variant, the double-up and the pay table. A bonus scene that is not available
// in this build ends its bonus at once without a result, so the round stays consistent: the prize
// won so far keeps waiting and the next bonus of the round (if any) is opened. The screens in front
// run at frame rates of their own; every exit operation gives the game screen its 40 back.
// One screen is in front at a time: the double-up is offered only once no bonus game of the round
// is due (on the prize the last of them leaves), it does not open while one is, and a bonus game
// does not open over the double-up.
#include <algorithm>
#include <cstdint>
#include <string>

#include "game/MainScript.h"
#include "game/RoundRecovery.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "store/Variaveis.h"

using engine::Routine;
using engine::WaitForSeconds;

namespace {

// Wait before the cauldron opens, in seconds.
constexpr double kCaldeiraoDelay = 1.0;

void ShowObject(engine::GameObject* object, bool visible) {
  if (object) object->SetActive(visible);
}

}  // namespace

bool MainScript::LoadOverlay(const char* scene) {
  if (!engine::SceneManager::IsRegistered(scene)) {
    engine::Debug::LogError(std::string("Cena '") + scene +
                            "' nao disponivel: a tela nao abre e a rodada continua");
    return false;
  }
  return engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Additive);
}

void MainScript::GameScreenBack() { engine::Application::SetTargetFrameRate(kFrameRate); }

void MainScript::BonusUnavailable(int kind) {
  recorder.BonusClosed(premio);
  GameScreenBack();
  bonusToCall[kind] = 0;
  if (kind == kCaldeirao) Variaveis::isAbobora = false;
  bonusShow = false;
  Variaveis::curScene = Variaveis::mainScene;
  if (premio > 0) pgAgendado = true;
  ShowObject(mainCanvas, true);
  ShowObject(rankCanvas, true);
  StartRoutine(CheckBonus(), "CheckBonus");
  canDouble = premio > 0 && !BonusDue();  // the line win of the round, as if no bonus had come
}

bool MainScript::BonusDue() const {
  return TemBonus || bonusShow ||
         std::any_of(bonusToCall.begin(), bonusToCall.end(), [](int n) { return n > 0; });
}

bool MainScript::DoubleUpOpen() { return Variaveis::curScene == Variaveis::dobraScene; }

int MainScript::GetBonusToCall(int kind) const {
  return kind >= 0 && kind < static_cast<int>(bonusToCall.size()) ? bonusToCall[kind] : 0;
}

// ---- Bonus games -----------------------------------------------------------------------------------

void MainScript::ShowMorango() {
  bonusShow = true;
  recorder.BonusOpened(kSceneMorango, premio);
  Variaveis::curScene = Variaveis::morangoScene;
  if (!LoadOverlay(kSceneMorango)) BonusUnavailable(kMorango);
}

Routine MainScript::ShowCaldeirao() {
  bonusShow = true;
  Variaveis::caldBonus = bonusToCall[kCaldeirao];
  Variaveis::caldCredito = static_cast<int>(credito);
  Variaveis::caldPremio = premio;
  co_await WaitForSeconds{kCaldeiraoDelay};
  recorder.BonusOpened(kSceneCaldeirao, premio);
  Variaveis::curScene = Variaveis::caldeiraoScene;
  Variaveis::credito = static_cast<int>(credito);
  if (!LoadOverlay(kSceneCaldeirao)) BonusUnavailable(kCaldeirao);
}

void MainScript::ShowAbobora() {
  bonusShow = true;
  recorder.BonusOpened(kSceneAbobora, premio);
  Variaveis::caldBonus = apBet * bonusToCall[kCaldeirao];
  Variaveis::caldCredito = static_cast<int>(credito);
  Variaveis::caldPremio = premio;
  Variaveis::isAbobora = true;
  Variaveis::curScene = Variaveis::caldeiraoScene;
  Variaveis::credito = static_cast<int>(credito);
  if (!LoadOverlay(kSceneAbobora)) BonusUnavailable(kCaldeirao);
}

int MainScript::PremioAMultiplicar() const {
  if (!recorder.open() || recorder.round().id != resumedRound) return premio;
  // Resumed after a cut: the prize the round had waits in the credit, the record keeps it.
  const std::int64_t prize = RoundRecovery::PrizeBeforeNextBonus(recorder.round());
  return static_cast<int>(std::clamp<std::int64_t>(prize, 0, INT32_MAX));
}

void MainScript::LogBonusDue() const {
  // In the order CallBonus opens them.
  static constexpr const char* kNames[] = {kSceneMorango, kSceneCaldeirao, kSceneRoleta, kSceneDados};
  const auto next = std::find_if(bonusToCall.begin(), bonusToCall.end(), [](int n) { return n > 0; });
  if (next == bonusToCall.end()) return;
  engine::Debug::Log(std::string("Bonus ") + kNames[next - bonusToCall.begin()] + " da rodada " +
                     std::to_string(recorder.round().id) + " a seguir");
}

void MainScript::ShowRoleta() {
  bonusShow = true;
  if (bonusToCall[kRoleta] > 0) recorder.BonusOpened(kSceneRoleta, PremioAMultiplicar());  // not the test key's
  Variaveis::curScene = Variaveis::roletaScene;
  Variaveis::credito = static_cast<int>(credito);
  if (!LoadOverlay(kSceneRoleta)) BonusUnavailable(kRoleta);
}

void MainScript::ShowDados() {
  bonusShow = true;
  recorder.BonusOpened(kSceneDados, PremioAMultiplicar());
  Variaveis::curScene = Variaveis::dadoScene;
  Variaveis::credito = static_cast<int>(credito);
  if (!LoadOverlay(kSceneDados)) BonusUnavailable(kDados);
}

void MainScript::CloseBonus(int kind) {
  recorder.BonusClosed(premio);
  GameScreenBack();
  bonusToCall[kind] = 0;
  if (kind == kCaldeirao) Variaveis::isAbobora = false;
  bonusShow = false;
  pgAgendado = true;
  StartRoutine(CheckBonus(), "CheckBonus");
  // The next bonus of the round first; the offer follows the last one, when it left a prize.
  canDouble = premio > 0 && !BonusDue();
  ShowObject(mainCanvas, true);
  ShowObject(rankCanvas, true);
}

void MainScript::ExitMorango() { CloseBonus(kMorango); }
void MainScript::ExitDados() { CloseBonus(kDados); }
void MainScript::ExitRoleta() { CloseBonus(kRoleta); }

void MainScript::ExitCaldeirao(int n) {
  // The pumpkin round goes on in the cauldron's record (one record for both, as when the cauldron
  // opens it itself), so a cut in it resumes that round, never a second one.
  if (n != 0)
    ShowAbobora();
  else
    CloseBonus(kCaldeirao);
}

void MainScript::SetCaldPremio(int n) { Variaveis::caldPremio = n; }
void MainScript::SetCaldBonus(int n) { Variaveis::caldBonus = n; }
void MainScript::SetCaldCredito(int n) { Variaveis::caldCredito = n; }

// ---- Double-up -----------------------------------------------------------------------------------

void MainScript::DobrarNew() {
  if (!(canDouble && canInteract) || BonusDue() || !InGameScreen()) {
    OnKey();
    return;
  }
  Variaveis::curScene = Variaveis::dobraScene;
  canDouble = false;
  recorder.DoubleUpOpened(premio);
  if (!LoadOverlay(kSceneDobra)) {
    Variaveis::curScene = Variaveis::mainScene;
    ExitDobra();
  }
}

void MainScript::ExitDobra() {
  GameScreenBack();
  canDouble = false;
  recorder.DoubleUpClosed(premio);
  if (premio > 0) pgAgendado = true;
  BookRoundIfSettled();  // the double-up lost the prize
  // A bonus check that found the double-up in front left its bonus due; it opens now.
  if (TemBonus && !bonusShow) StartRoutine(CheckBonus(), "CheckBonus");
}

// ---- Pay table -------------------------------------------------------------------------------------

void MainScript::Tabela_Click() {
  cliques = 0;
  if (canInteract && !jogaAuto && InGameScreen() && !jogando) ShowTabela();
}

void MainScript::ShowTabela() {
  ShowObject(mainCanvas, false);
  Variaveis::curScene = Variaveis::tabelaScene;
  if (!LoadOverlay(kSceneTabela)) {
    Variaveis::curScene = Variaveis::mainScene;
    ExitTabela();
  }
}

void MainScript::ExitTabela() {
  GameScreenBack();
  ShowObject(rankCanvas, true);
  ShowObject(mainCanvas, true);
}
