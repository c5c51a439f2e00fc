// The roulette: start, spin steps, stop, payment and leave.
#include "bonus/roleta/RoletaScript.h"

#include <cmath>
#include <string>

#include "bonus/common/ContadorPremio.h"
#include "bonus/common/LigacaoJogo.h"
#include "bonus/roleta/RoletaCtrl.h"
#include "bonus/common/BonusHost.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/TextElement.h"
#include "store/Variaveis.h"

void RoletaScript::Start() {
  main = bonus::Controlador("RoletaScript");  // without it the prize is 0
  dbase = bonus::Base(ownDb_);
  if (!roleta)
    if (RoletaCtrl* ctrl = engine::GameObject::FindObjectOfType<RoletaCtrl>()) roleta = ctrl->gameObject();
  engine::Application::SetTargetFrameRate(kFrameRate);
  rodando = true;
  premio = main ? main->GetPremio() : 0;
  if (txtPremio && !contador) contador = txtPremio->gameObject()->GetComponent<ContadorPremio>();
  if (seedSource) sorteio.SetSeedSource(seedSource);
  CalculaRoleta();
  ShowPremio();
}

void RoletaScript::CalculaRoleta() {
  const int totalBet = main ? main->GetApBet() * main->GetLineBet() : 0;
  Database* db = dbase;
  const bool abaixo = db->DownDificult(0);
  nextInt = sorteio.CalculaRoleta(totalBet, abaixo, [db](int bonus) { return db->Sobra(bonus); }, premio);
}

void RoletaScript::Parar() { stopPress = true; }

void RoletaScript::Update() {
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
      if (std::floor(depois / RoletaSorteio::kGrausPorSetor) != std::floor(antes / RoletaSorteio::kGrausPorSetor))
        OnSetor.Invoke();
    }
    co_return;
  }
  if (!rodando) co_return;
  rodando = false;
  engine::Debug::Log("rodando = false");
  rBonus = premio * (nextInt + 1);
  if (roleta) roleta->transform.localRotation = RoletaSorteio::Angulo(nextInt);
  if (someDifferentName) someDifferentName->text = std::to_string(nextInt + 1);
  OnStop.Invoke();
  co_await engine::WaitForSeconds{kEsperaPagamento};
  premio = rBonus;
  ShowPremio();
  rBonus = 0;
  if (main) main->SetPremio(premio);
  StartRoutine(Sai(), "Sai");
}

engine::Routine RoletaScript::Sai() {
  co_await engine::WaitForSeconds{kEsperaSaida};
  Variaveis::curScene = Variaveis::mainScene;
  stopPress = false;
  engine::PlayerPrefs::SetFloat("Back-Double", 1.0f);
  if (main) main->ExitRoleta();
  engine::SceneManager::UnloadScene(gameObject()->scene()->name());
}

void RoletaScript::ShowPremio() {
  if (contador) contador->Mostrar(premio);
  else if (txtPremio) txtPremio->text = std::to_string(premio);
}
