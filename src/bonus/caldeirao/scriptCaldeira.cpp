// The cauldron game controller: the round's value at start, the choice, the reveals, the payment
// and the exit to the pumpkin round or back to the round controller.
#include "bonus/caldeirao/scriptCaldeira.h"

#include <optional>
#include <string>
#include <utility>

#include "bonus/caldeirao/caldCtrl.h"
#include "bonus/caldeirao/numCtrl.h"
#include "bonus/common/ContagemPagamento.h"
#include "bonus/common/LigacaoJogo.h"
#include "bonus/common/BonusHost.h"
#include "bonus/caldeirao/CaldeiraoRecovery.h"
#include "generator/GeneratorNew2.h"
#include "infrastructure/base/RandomSource.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/TextElement.h"
#include "store/Database.h"
#include "store/Variaveis.h"

using engine::Debug;
using engine::GameObject;
using engine::Routine;
using engine::WaitForSeconds;

scriptCaldeira::scriptCaldeira() = default;
scriptCaldeira::~scriptCaldeira() = default;

bool scriptCaldeira::RodadaAbobora() { return Variaveis::isAbobora; }

// Gives 0 until Start has made rng_.
int scriptCaldeira::Sorteia(int n) { return rng_ ? rng_->Next(n) : 0; }

void scriptCaldeira::Escreve(engine::Text* t, int valor) {
  if (t) t->text = std::to_string(valor);
}

// ---- Start and frame ---------------------------------------------------------------------------

void scriptCaldeira::Start() {
  abriu = false;
  valorAberto = 0;
  engine::Application::SetTargetFrameRate(kFrameRate);
  main = bonus::Controlador("Caldeirao");
  gen = main ? bonus::Gerador() : nullptr;
  // dbProprio_ owns the store and dbase only points into it, so dbase is valid no longer than this
  // component.
  dbProprio_ = std::make_unique<Database>();
  dbase = dbProprio_.get();
  const bool abobora = RodadaAbobora();
  if (mtBonus) mtBonus->text = abobora ? "True" : "False";
  // The idle events and the order of the other values use one source; the value of the round is
  // drawn from a new source of its own.
  const std::uint64_t semente = seedSource ? seedSource() : RandomSource::EntropySeed();
  // Must exist before the idle routine below draws from it: with Sorteia stuck at 0, each wait
  // would be 0.2 s.
  rng_ = std::make_unique<RandomSource>(semente ^ kMisturaSemente);

  if (abobora) onPumpkinSceneStart.Invoke();
  else StartRoutine(EventosAleatorios(), "EventosAleatorios");
  // Filled before any value is chosen or resumed, because both paths index into it.
  fake = CaldeiraSorteio::Valores(abobora);
  std::optional<bonus::BonusHost::BonusState> retomado = Retomado();
  if (retomado && !CaldeiraoRecovery::Valida(*retomado)) {
    Debug::LogError("Caldeirao: estado gravado invalido; o jogo comeca de novo");
    retomado.reset();
  }
  if (retomado && CaldeiraoRecovery::Abobora(*retomado) && !abobora) {
    PassaAbobora(*retomado);  // cut in the pumpkin round: it opens again, not the pot round
    return;
  }
  // Kept apart because PagaSai later overwrites caldBonus with the credits still to count, while
  // Reporta needs the bonus the round began with.
  bonusInicial_ = Variaveis::caldBonus;
  if (retomado) {
    Retoma(*retomado);
    return;
  }
  EscolheValor(semente);
  AchaCaldeiras();
  Reporta();  // the multiplier is decided
}

std::optional<bonus::BonusHost::BonusState> scriptCaldeira::Retomado() {
  // The exchange empties the static as it reads it, so a handed-over state opens one round only
  // and goes ahead of the host's own record.
  if (abobora_) return std::exchange(abobora_, std::nullopt);
  return main ? main->TakeResumedBonus(bonus::BonusHost::kCaldeirao) : std::nullopt;
}

void scriptCaldeira::PassaAbobora(const bonus::BonusHost::BonusState& s) {
  // The state and the flag are static and set before the load, because the controller in the new
  // scene reads both in its Start.
  abobora_ = s;
  Variaveis::isAbobora = true;
  Variaveis::curScene = Variaveis::caldeiraoScene;
  engine::SceneManager::LoadScene(kCenaAbobora, engine::LoadSceneMode::Additive);
  if (gameObject() && gameObject()->scene())
    engine::SceneManager::UnloadScene(gameObject()->scene()->name());
}

void scriptCaldeira::Retoma(const bonus::BonusHost::BonusState& s) {
  firstCal = true;
  engine::Application::SetResolution(800, 600, true);
  AchaCaldeiras();
  indice_ = CaldeiraoRecovery::Indice(s);
  // The full bonus is restored, not what was left of it, since PagaSai multiplies by it again and
  // then subtracts pago_.
  bonusInicial_ = Variaveis::caldBonus = CaldeiraoRecovery::Bonus(s);
  valorAberto = fake[static_cast<std::size_t>(indice_)];
  Escreve(multiplierTxt, valorAberto);
  pago_ = s.paid;
  const int escolha = CaldeiraoRecovery::Escolha(s);
  Debug::Log("Caldeirao retomado: " + std::string(RodadaAbobora() ? "abobora" : "pote") + ", escolha " +
             std::to_string(escolha) + ", ganho " + std::to_string(s.won) + ", pago " + std::to_string(s.paid));
  // A negative choice means none was recorded, so the round waits for the player. Passing false
  // keeps BonusPick from being called a second time for the same choice.
  if (escolha >= 0) StartRoutine(AbreFix(escolha, false), "AbreFix");  // the cauldron chosen opens again
}

void scriptCaldeira::Reporta() {
  const bool abobora = RodadaAbobora();
  // The win is worked out from bonusInicial_ and indice_, so the report stays right while
  // caldBonus is counting down.
  if (main)
    main->BonusProgress({CaldeiraoRecovery::Estado(abobora, bonusInicial_, indice_), {},
                         CaldeiraoRecovery::Ganho(abobora, bonusInicial_, indice_), pago_});
}

void scriptCaldeira::EscolheValor(std::uint64_t semente) {
  RandomSource sorteio(semente);
  // Without a generator the draw goes on with a count of 0.
  const int c = gen ? gen->ctrbb : 0;
  const int k = CaldeiraSorteio::Indice(RodadaAbobora(), Variaveis::caldBonus, c,
                                        [this](int valor) { return dbase->Sobra(valor); }, sorteio);
  firstCal = true;
  engine::Application::SetResolution(800, 600, true);
  // The index is what gets recorded; Retoma looks the multiplier up again in fake with it.
  indice_ = k;
  valorAberto = fake[k];
  Escreve(multiplierTxt, valorAberto);
}

void scriptCaldeira::AchaCaldeiras() {
  for (int i = 0; i < kCaldeiras; ++i) {
    GameObject* c = bonus::NaCena(*this, kPrefixoCaldeira + std::to_string(i));
    GameObject* n = bonus::NaCena(*this, kPrefixoNumero + std::to_string(i));
    caldeira[i] = c ? c->GetComponent<caldCtrl>() : nullptr;
    numero[i] = n ? n->GetComponent<numCtrl>() : nullptr;
    // A missing cauldron is logged and left as it is: later uses check for null, so the round can
    // still pay.
    if (!caldeira[i] || !numero[i])
      Debug::LogError("Caldeirao: cauldron " + std::to_string(i) + " is missing");
  }
}

void scriptCaldeira::Update() {
  if (main) {
    Escreve(txtCredito, static_cast<int>(main->GetCredito()));
    Escreve(txtPremio, main->GetPremio());
  }
  Escreve(txtBonus, Variaveis::caldBonus);
  // Only the keys stop after a choice. The texts above go on refreshing, which is what makes the
  // count-down visible.
  if (abriu) return;
  const engine::Key teclas[kCaldeiras] = {engine::Key::Y, engine::Key::J, engine::Key::H,
                                          engine::Key::M, engine::Key::N};
  for (int i = 0; i < kCaldeiras; ++i)
    if (engine::Input::GetKeyDown(teclas[i])) {
      Abre(i);
      return;
    }
}

Routine scriptCaldeira::EventosAleatorios() {
  // The flag is tested after the event, so one more event can still fire once stopRandEvent is set
  // during a wait.
  do {
    const int u = Sorteia(70);
    co_await WaitForSeconds{(u + 20) / 100.0};
    onRandomEvent.Invoke();
  } while (!stopRandEvent);
}

// ---- Choice and reveals ------------------------------------------------------------------------

void scriptCaldeira::Abre(int n) {
  if (n < 0 || n >= kCaldeiras) {
    Debug::LogError("Caldeirao: no cauldron " + std::to_string(n));
    return;
  }
  StartRoutine(AbreFix(n, true), "AbreFix");
}

Routine scriptCaldeira::AbreFix(int n, bool registra) {
  // Abre does not look at abriu, so a second tap is turned away here. The flag is set before the
  // first wait, which also covers taps during that 0.1 s.
  if (abriu) co_return;
  abriu = true;
  if (main && registra) main->BonusPick(n);
  co_await WaitForSeconds{kEsperaEscolha};
  if (RodadaAbobora()) {
    onPumpkinChoose.Invoke();
  } else {
    onPotChoose.Invoke();
    stopRandEvent = true;
  }
  // caldCtrl::play reads this shared flag. It is clear just for the chosen cauldron's call and set
  // again right after, so that the other pots sound without opening.
  Variaveis::isOutros = false;
  Debug::Log("Caldeira: " + std::to_string(n));
  if (caldeira[n]) caldeira[n]->play();
  Variaveis::isOutros = true;
  // Set before the finish routine, which uses it to tell the chosen cauldron from the others.
  aberto = n;
  OnCaldFinish();
}

void scriptCaldeira::OnCaldFinish() {
  // The first run comes straight from AbreFix, without waiting for the animation; the later ones
  // come from caldCtrl::Update when an opening has ended.
  if (firstCal) {
    firstCal = false;
    PrimeiraAbertura();
    return;
  }
  if (abertos) return;
  abertos = true;
  StartRoutine(MostraOutros(), "MostraOutros");
}

void scriptCaldeira::PrimeiraAbertura() {
  if (numero[aberto]) numero[aberto]->setValor(valorAberto, false);
  // Were fake 50, 75, 75, 100, 150 and the chosen value 75, fakes would become 50, 75, 100, 150.
  int j = 0;
  bool tirado = false;  // only the first entry equal to the chosen value is left out
  for (int v : fake) {
    if (v == valorAberto && !tirado) {
      tirado = true;
      continue;
    }
    if (j < kCaldeiras - 1) fakes[j++] = v;
  }
  Variaveis::isOutros = true;
  for (int i = 0; i < kCaldeiras; ++i)
    if (i != aberto && caldeira[i]) caldeira[i]->play();
  StartRoutine(PagaSai(), "PagaSai");
}

Routine scriptCaldeira::MostraOutros() {
  std::array<int, kCaldeiras - 1> ordem{};
  std::array<bool, kCaldeiras - 1> tirado{};
  // Draws slots until all four are taken, skipping repeats: draws 2, 0, 2, 3, 1 give fakes 2, 0,
  // 3, 1. It relies on a working rng_, since a constant 0 would never end the loop.
  for (int tirados = 0; tirados < kCaldeiras - 1;) {
    const int i = Sorteia(kCaldeiras - 1);
    if (tirado[i]) continue;
    tirado[i] = true;
    ordem[tirados++] = fakes[i];
  }
  co_await WaitForSeconds{kEsperaOutros};
  int j = 0;
  for (int i = 0; i < kCaldeiras; ++i) {
    if (i == aberto) continue;
    if (numero[i]) numero[i]->setValor(ordem[j], false);
    // Moves on even when a display is missing, so the remaining values keep their places.
    ++j;
  }
}

// ---- Payment and exit --------------------------------------------------------------------------

Routine scriptCaldeira::PagaSai() {
  // caldBonus is left untouched on this path, so the pumpkin round starts with the same bonus.
  if (valorAberto == CaldeiraSorteio::kAbobora) {
    StartRoutine(Sai(CaldeiraSorteio::kAbobora), "Sai");
    co_return;
  }
  // The pending prize grows by each step, recorded in the step's frame; the bonus text counts down
  // what is left. A cauldron resumed in its count-up counts only what was not counted.
  const int restante = valorAberto * Variaveis::caldBonus - pago_;
  // Leaving is otherwise started by the last payment step, so a round with nothing to count has to
  // start it here.
  if (restante <= 0) {
    StartRoutine(Sai(0), "Sai");
    co_return;
  }
  auto passo = [this, pendente = main ? main->GetPremio() : 0](int valor, int resta) mutable {
    pendente += valor;
    pago_ += valor;
    // From the first step on, caldBonus holds credits left to count and no longer the factor used
    // above.
    Variaveis::caldBonus = resta;
    if (main) main->SetPremio(pendente);
    // Comes after pago_ and the pending prize are updated, so the record matches what has been
    // credited.
    Reporta();
    onPagamento.Invoke(valor);
    if (resta <= 0) StartRoutine(Sai(0), "Sai");
  };
  co_await bonus::ContagemPagamento::Paga(restante, passo);
}

Routine scriptCaldeira::Sai(int n) {
  // The flag is read before it is changed below, so a pot round that found the pumpkin still waits
  // 2.5 s.
  co_await WaitForSeconds{RodadaAbobora() ? kEsperaSaidaAbobora : kEsperaSaidaPote};
  abriu = false;
  if (n != 0) {
    // Set before the load, as in PassaAbobora, so the new scene starts as a pumpkin round.
    Variaveis::isAbobora = true;
    Variaveis::curScene = Variaveis::caldeiraoScene;
    engine::SceneManager::LoadScene(kCenaAbobora, engine::LoadSceneMode::Additive);
  } else {
    OnFinish.Invoke();
    Variaveis::curScene = Variaveis::mainScene;
    if (main) main->ExitCaldeirao(0);
  }
  if (gameObject() && gameObject()->scene())
    engine::SceneManager::UnloadScene(gameObject()->scene()->name());
}
