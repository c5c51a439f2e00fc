// The dice game: start, pick, contact and leave.
#include "bonus/dados/ScriptDados.h"

#include <string>

#include "bonus/common/ContadorPremio.h"
#include "bonus/common/LigacaoJogo.h"
#include "bonus/dados/DadosNum.h"
#include "bonus/common/BonusHost.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/TextElement.h"
#include "store/Variaveis.h"

namespace {
// The keys that choose dice 0 … 4, tested in this order.
constexpr engine::Key kTeclas[ScriptDados::kDados] = {engine::Key::Y, engine::Key::J, engine::Key::H,
                                                      engine::Key::M, engine::Key::N};
}  // namespace

void ScriptDados::Start() {
  engine::Application::SetTargetFrameRate(kFrameRate);
  main = bonus::Controlador("ScriptDados");  // without it the prize is 0
  dbase = bonus::Base(ownDb_);
  dPremio = main ? main->GetPremio() : 0;
  if (txtPremio && !contador) contador = txtPremio->gameObject()->GetComponent<ContadorPremio>();
  ShowPremio();
  FindDados();
  if (seedSource) sorteio.SetSeedSource(seedSource);
  nsorte = NumDado();
}

void ScriptDados::FindDados() {
  for (int i = 0; i < kDados; ++i) {
    dados[i] = engine::GameObject::Find(kPrefixoDado + std::to_string(i + 1));
    if (!dados[i]) engine::Debug::LogError("ScriptDados: no die '" + std::string(kPrefixoDado) +
                                           std::to_string(i + 1) + "'");
  }
}

int ScriptDados::NumDado() {
  const int premio = main ? main->GetPremio() : 0;
  const int totalBet = main ? main->GetApBet() * main->GetLineBet() : 0;
  Database* db = dbase;
  const bool abaixo = db->DownDificult(0);
  const int r = sorteio.NumDado(totalBet, abaixo, [db](int bonus) { return db->Sobra(bonus); }, premio);
  dPremio = premio * (r + 1);
  return r;
}

void ScriptDados::Update() {
  if (escolheu) return;
  for (int i = 0; i < kDados; ++i)
    if (engine::Input::GetKeyDown(kTeclas[i])) {
      abreDado(i);
      return;
    }
}

engine::Rigidbody2D* ScriptDados::Corpo(int d) const {
  return dados[d] ? dados[d]->GetComponent<engine::Rigidbody2D>() : nullptr;
}

void ScriptDados::abreDado(int d) {
  if (escolheu || pousou) return;
  if (d < 0 || d >= kDados || !dados[d]) {
    engine::Debug::LogError("abreDado: no die " + std::to_string(d));
    return;
  }
  escolheu = true;
  escolhido = d;
  ds = dados[d]->GetComponent<DadosNum>();
  if (engine::Rigidbody2D* body = Corpo(d)) body->gravityScale = kGravidade;
  animator = dados[d]->GetComponent<engine::Animator>();
  if (animator) animator->speed = kVelocidadeRolando;
  if (ds) ds->SetDadoNum(0);
  OnEscolheu.Invoke(d);
}

void ScriptDados::OnCollide(engine::GameObject* dado, const engine::Collision2D&) {
  // Only the first contact of the chosen die after the pick ends the game.
  if (!escolheu || pousou || escolhido < 0 || dado != dados[escolhido]) return;
  pousou = true;
  engine::Debug::Log("Collision");
  if (ds) ds->SetDadoNum(nsorte + 1);
  if (animator) animator->speed = DadosNum::kVelocidade;
  StartRoutine(Sai(), "Sai");
  onCollide.Invoke();
}

engine::Routine ScriptDados::Sai() {
  OnRolo.Invoke();
  if (main) main->SetPremio(dPremio);
  ShowPremio();
  co_await engine::WaitForSeconds{kEspera};
  bonus::DestroiDaCena(*this, kTagDado);
  Variaveis::curScene = Variaveis::mainScene;
  escolheu = false;
  if (main) main->ExitDados();
  engine::SceneManager::UnloadScene(gameObject()->scene()->name());
}

void ScriptDados::ShowPremio() {
  if (contador) contador->Mostrar(dPremio);
  else if (txtPremio) txtPremio->text = std::to_string(dPremio);
}
