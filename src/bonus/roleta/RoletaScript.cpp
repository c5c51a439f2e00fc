// The roulette: start, spin steps, stop, payment and leave.
#include "bonus/roleta/RoletaScript.h"

#include <cmath>
#include <optional>
#include <string>

#include "bonus/common/ContadorPremio.h"
#include "bonus/common/LigacaoJogo.h"
#include "bonus/roleta/RoletaCtrl.h"
#include "bonus/common/BonusHost.h"
#include "bonus/common/BonusRecovery.h"
#include "bonus/common/MultiplicadorRecovery.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/TextElement.h"
#include "store/Variaveis.h"

// Shows a wheel whose result is fixed before it turns. Start takes the prize to multiply, then
// resumes a recorded round or draws nextInt and reports it. Update starts a fresh Gira in each
// frame: until parar is set, every run turns the wheel one step; the first run after that puts it
// on the drawn sector, waits, pays and starts Sai.
void RoletaScript::Start() {
  main = bonus::Controlador("RoletaScript");  // without it the prize is 0
  dbase = bonus::Base(ownDb_);
  if (!roleta)
    if (RoletaCtrl* ctrl = engine::GameObject::FindObjectOfType<RoletaCtrl>()) roleta = ctrl->gameObject();
  engine::Application::SetTargetFrameRate(kFrameRate);
  rodando = true;
  premio = main ? main->PremioAMultiplicar() : 0;
  if (txtPremio && !contador) contador = txtPremio->gameObject()->GetComponent<ContadorPremio>();
  if (seedSource) sorteio.SetSeedSource(seedSource);
  if (!Retoma()) {
    CalculaRoleta();
    Reporta(false);  // the sector is decided
  }
  ShowPremio();
}

bool RoletaScript::Retoma() {
  std::optional<bonus::BonusHost::BonusState> s = main ? main->TakeResumedBonus(bonus::BonusHost::kRoleta) : std::nullopt;
  if (!s) return false;
  if (!BonusRecovery::Valida(bonus::BonusHost::kRoleta, *s)) {
    engine::Debug::LogError("Roleta: estado gravado invalido; a roleta comeca de novo");
    return false;
  }
  nextInt = MultiplicadorRecovery::Sorteio(*s);
  premio = MultiplicadorRecovery::Premio(*s);
  engine::Debug::Log("Roleta retomada: setor " + std::to_string(nextInt) + (MultiplicadorRecovery::Pago(*s) ? ", paga" : ""));
  if (MultiplicadorRecovery::Pago(*s)) {
    // Cut after the payment: the restore credited it; the wheel shows its stop and leaves.
    parar = true;
    // With parar set and rodando clear, the Gira runs that Update starts end at once, so nothing
    // is paid a second time.
    rodando = false;
    if (roleta) roleta->transform.localRotation = RoletaSorteio::Angulo(nextInt);
    if (someDifferentName) someDifferentName->text = std::to_string(nextInt + 1);
    // For display only, as this round is already paid: sector index 3 multiplies by 4, so 50 is
    // shown as 200.
    premio *= nextInt + 1;
    StartRoutine(Sai(), "Sai");
  }
  return true;
}

void RoletaScript::Reporta(bool pago) {
  if (main)
    main->BonusProgress({MultiplicadorRecovery::Estado(nextInt, premio, pago), {},
                         MultiplicadorRecovery::Ganho(nextInt, premio), pago ? MultiplicadorRecovery::Ganho(nextInt, premio) : 0});
}

void RoletaScript::CalculaRoleta() {
  const int totalBet = main ? main->GetApBet() * main->GetLineBet() : 0;
  Database* db = dbase;
  const bool abaixo = db->DownDificult(0);
  nextInt = sorteio.CalculaRoleta(totalBet, abaixo, [db](int bonus) { return db->Sobra(bonus); }, premio);
}

void RoletaScript::Parar() { stopPress = true; }

void RoletaScript::Update() {
  // Both ways of stopping latch parar, so a key press seen in a single frame is enough.
  if (engine::Input::GetKeyDown(engine::Key::B) || stopPress) parar = true;
  ShowPremio();
  StartRoutine(Gira());
}

engine::Routine RoletaScript::Gira() {
  if (!parar) {
    if (roleta) {
      const float antes = roleta->transform.localRotation;
      const float depois = std::fmod(antes + kGrausPorFrame, 360.0f);
      roleta->transform.localRotation = depois;
      // Comparing sector numbers for inequality also catches the wrap past 360 degrees, where the
      // number drops back to 0.
      if (std::floor(depois / RoletaSorteio::kGrausPorSetor) != std::floor(antes / RoletaSorteio::kGrausPorSetor))
        OnSetor.Invoke();
    }
    co_return;
  }
  if (!rodando) co_return;
  // Cleared before the wait below, because Update keeps starting new runs meanwhile; they return
  // at the test above, and only this one pays.
  rodando = false;
  engine::Debug::Log("rodando = false");
  rBonus = premio * (nextInt + 1);
  if (roleta) roleta->transform.localRotation = RoletaSorteio::Angulo(nextInt);
  if (someDifferentName) someDifferentName->text = std::to_string(nextInt + 1);
  OnStop.Invoke();
  co_await engine::WaitForSeconds{kEsperaPagamento};
  // The multiplier's extra goes on top of the pending prize (after a restart the prize the wheel
  // opened over is already in the credit), recorded as paid in the same frame.
  const int ganho = MultiplicadorRecovery::Ganho(nextInt, premio);
  if (main) main->SetPremio(main->GetPremio() + ganho);
  Reporta(true);
  // Replaced only after Reporta, which works out the gain from the prize as it was before
  // multiplying.
  premio = rBonus;
  ShowPremio();
  rBonus = 0;
  StartRoutine(Sai(), "Sai");
}

engine::Routine RoletaScript::Sai() {
  co_await engine::WaitForSeconds{kEsperaSaida};
  Variaveis::curScene = Variaveis::mainScene;
  stopPress = false;
  engine::PlayerPrefs::SetFloat("Back-Double", 1.0f);
  // The controller takes over before the unload, which removes the scene this component belongs
  // to.
  if (main) main->ExitRoleta();
  engine::SceneManager::UnloadScene(gameObject()->scene()->name());
}

void RoletaScript::ShowPremio() {
  // The counter takes precedence; the text is written directly only when there is none.
  if (contador) contador->Mostrar(premio);
  else if (txtPremio) txtPremio->text = std::to_string(premio);
}
