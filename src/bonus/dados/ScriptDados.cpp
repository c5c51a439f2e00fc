// The dice game: start, pick, contact and leave.
#include "bonus/dados/ScriptDados.h"

#include <optional>
#include <string>

#include "bonus/common/ContadorPremio.h"
#include "bonus/common/LigacaoJogo.h"
#include "bonus/dados/DadosNum.h"
#include "bonus/common/BonusHost.h"
#include "bonus/common/BonusRecovery.h"
#include "bonus/common/MultiplicadorRecovery.h"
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

// The order matters: the dice are found before Retoma, which may drop one at once, and the seed
// source is set before NumDado draws. ShowPremio runs while dPremio is still the entry prize, so
// the screen does not give the result away.
void ScriptDados::Start() {
  engine::Application::SetTargetFrameRate(kFrameRate);
  main = bonus::Controlador("ScriptDados");  // without it the prize is 0
  dbase = bonus::Base(ownDb_);
  premioEntrada_ = main ? main->PremioAMultiplicar() : 0;
  dPremio = premioEntrada_;
  if (txtPremio && !contador) contador = txtPremio->gameObject()->GetComponent<ContadorPremio>();
  ShowPremio();
  FindDados();
  if (seedSource) sorteio.SetSeedSource(seedSource);
  // A resumed game keeps its recorded face; drawing again here would replace nsorte and dPremio.
  if (Retoma()) return;
  nsorte = NumDado();
  Reporta(false);  // the face is decided
}

// Returns false both when nothing was recorded and when the record fails validation; Start then
// draws a new face.
bool ScriptDados::Retoma() {
  std::optional<bonus::BonusHost::BonusState> s = main ? main->TakeResumedBonus(bonus::BonusHost::kDados) : std::nullopt;
  if (!s) return false;
  if (!BonusRecovery::Valida(bonus::BonusHost::kDados, *s)) {
    engine::Debug::LogError("Dados: estado gravado invalido; o jogo comeca de novo");
    return false;
  }
  nsorte = MultiplicadorRecovery::Sorteio(*s);
  premioEntrada_ = MultiplicadorRecovery::Premio(*s);
  // nsorte is the face minus one, so a recorded 2 over a prize of 50 gives 50 × 3 = 150.
  dPremio = premioEntrada_ * (nsorte + 1);
  pago_ = MultiplicadorRecovery::Pago(*s);
  engine::Debug::Log("Dados retomado: face " + std::to_string(nsorte + 1) + (pago_ ? ", pago" : ""));
  // The die picked before the cut falls again (not a second pick); before a pick the player picks.
  if (!s->picks.empty()) Escolhe(s->picks[0], false);
  return true;
}

// The last value stays 0 until the extra is paid: Start passes false after a fresh draw, Sai
// passes true after paying.
void ScriptDados::Reporta(bool pago) {
  const int ganho = MultiplicadorRecovery::Ganho(nsorte, premioEntrada_);
  if (main) main->BonusProgress({MultiplicadorRecovery::Estado(nsorte, premioEntrada_, pago), {}, ganho, pago ? ganho : 0});
}

void ScriptDados::FindDados() {
  for (int i = 0; i < kDados; ++i) {
    dados[i] = engine::GameObject::Find(kPrefixoDado + std::to_string(i + 1));
    if (!dados[i]) engine::Debug::LogError("ScriptDados: no die '" + std::string(kPrefixoDado) +
                                           std::to_string(i + 1) + "'");
  }
}

int ScriptDados::NumDado() {
  const int premio = premioEntrada_;
  const int totalBet = main ? main->GetApBet() * main->GetLineBet() : 0;
  Database* db = dbase;
  const bool abaixo = db->DownDificult(0);
  // The lambda lets the draw test a face's extra payment against the store. For a bet above 100
  // with abaixo true, a prize of 200 and headroom that runs out between 400 and 600, faces 1 to 3
  // pass, so r is 0 to 2, and r = 2 makes dPremio 600.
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
  // Sai clears escolheu before it unloads the scene, so pousou is what still blocks a pick in that
  // gap.
  if (escolheu || pousou) return;
  Escolhe(d, true);
}

void ScriptDados::Escolhe(int d, bool registra) {
  // Checked before any state changes, so a refused index leaves the pick open.
  if (d < 0 || d >= kDados || !dados[d]) {
    engine::Debug::LogError("abreDado: no die " + std::to_string(d));
    return;
  }
  escolheu = true;
  escolhido = d;
  // A resumed pick is already in the record, so it is not reported a second time.
  if (main && registra) main->BonusPick(d);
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
  // nsorte 0 to 4 becomes face 1 to 5, replacing the tumbling clip set by Escolhe.
  if (ds) ds->SetDadoNum(nsorte + 1);
  if (animator) animator->speed = DadosNum::kVelocidade;
  StartRoutine(Sai(), "Sai");
  onCollide.Invoke();
}

// Payment comes before the wait, so dice cut short while the result is on screen resume with pago_
// set and are not paid twice.
engine::Routine ScriptDados::Sai() {
  OnRolo.Invoke();
  if (main && !pago_) {
    // The face's extra goes on top of the pending prize (after a restart the prize the dice
    // opened over is already in the credit), recorded as paid in the same frame.
    main->SetPremio(main->GetPremio() + MultiplicadorRecovery::Ganho(nsorte, premioEntrada_));
    pago_ = true;
    Reporta(true);
  }
  // Shows dPremio, the full multiplied prize, whereas the controller was given just the extra.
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
