// The double-up screen: strawberry picks, their reveals, the doubling or clearing of the pending
// prize through the round controller, and the way back to the game.
#include "bonus/dobra/ScriptDobra.h"

#include <cmath>
#include <cstdio>

#include "bonus/common/LigacaoJogo.h"
#include "bonus/dobra/DobraArte.h"
#include "bonus/common/BonusHost.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/TextElement.h"
#include "store/Database.h"
#include "store/Variaveis.h"

using engine::GameObject;
using engine::Routine;
using engine::WaitForSeconds;

namespace {

// The number as the game shows it: whole numbers without a fraction ("2000"), others in their
// shortest general form.
std::string TextoNumero(double v) {
  // The 1e15 limit keeps the cast within the range of long long. 2000.0 gives "2000", while 12.5,
  // infinities and NaN go on to snprintf.
  if (std::isfinite(v) && std::floor(v) == v && std::fabs(v) < 1e15)
    return std::to_string(static_cast<long long>(v));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

}  // namespace

// Defined here because the header only forward-declares Database, and unique_ptr needs the
// complete type to destroy it.
ScriptDobra::ScriptDobra() = default;
ScriptDobra::~ScriptDobra() = default;

// ---- Scene start and frames --------------------------------------------------------------------

void ScriptDobra::Start() {
  engine::Application::SetTargetFrameRate(kFrameRate);
  if (seedSource) sorteio.SetSeedSource(seedSource);
  // Must come before the keyboard test, which needs main; without a controller the marker and the
  // panel are hidden.
  Encontra();
  const bool teclado = main && main->IsKeyboard();
  if (morSel) morSel->SetActive(teclado);
  if (informacao) informacao->SetActive(teclado);
  MostraValores();
}

void ScriptDobra::Encontra() {
  main = bonus::Controlador("Dobra");
  dbase = bonus::Base(dbPropria_);
  // Only this screen's objects: the strawberry pick names its sounds the same.
  for (int i = 0; i < kMorangos; ++i) {
    const std::string n = std::to_string(i);
    if (GameObject* m = bonus::NaCena(*this, DobraArte::kMorango + n))
      morango[i] = m->GetComponent<engine::Animator>();
    dobrou[i] = bonus::NaCena(*this, DobraArte::kDobrou + n);
    if (dobrou[i]) dobrou[i]->SetActive(false);
  }
  if (GameObject* s = bonus::NaCena(*this, "sndFim")) sndFim = s->GetComponent<engine::AudioSource>();
  if (GameObject* s = bonus::NaCena(*this, "sndPremio")) sndPremio = s->GetComponent<engine::AudioSource>();
}

// The texts are rewritten on every update, so a doubled or cleared prize shows without the reveal
// code touching them.
void ScriptDobra::Update() {
  Teclas();
  MostraValores();
}

void ScriptDobra::MostraValores() {
  if (!main) return;
  if (txtCredito) txtCredito->text = TextoNumero(main->GetCredito());
  if (txtPremio) txtPremio->text = TextoNumero(main->GetPremio());
}

int ScriptDobra::PremioAtual() const { return main ? main->GetPremio() : 0; }

// ---- Keys and touch ----------------------------------------------------------------------------

void ScriptDobra::Teclas() {
  if (abrindo || saindo_) return;
  using engine::Input;
  using engine::Key;
  if (Input::GetKeyDown(Key::N)) StartRoutine(AbreMorango(), "AbreMorango");
  if (Input::GetKeyDown(Key::M)) ProximoMorango();
  if (Input::GetKeyDown(Key::B)) IniciaSaida();
}

// The selection steps 0, 1, 2, 3, 0 and does not skip opened strawberries; AbreMorango ignores a
// pick on one of those. The marker moves sideways and keeps its height.
void ScriptDobra::ProximoMorango() {
  morIndex = (morIndex + 1) % kMorangos;
  if (!morSel) return;
  if (morango[morIndex]) {
    const engine::Vec2 alvo = morango[morIndex]->gameObject()->WorldPosition();
    morSel->SetWorldPosition({alvo.x, morSel->WorldPosition().y});
  }
}

void ScriptDobra::Abre_no_touch(int n) {
  if (n < 0 || n >= kMorangos) {
    engine::Debug::LogError("Dobra: no strawberry " + std::to_string(n));
    return;
  }
  StartRoutine(FixTouch(n), "FixTouch");
}

// abrindo and saindo_ are tested again after the wait because a key pick or a leave can start
// during it; tocando_ drops further touches in the meantime.
Routine ScriptDobra::FixTouch(int n) {
  if (abrindo || tocando_ || saindo_) co_return;
  tocando_ = true;
  co_await WaitForSeconds{kEsperaToque};
  tocando_ = false;
  if (abrindo || saindo_) co_return;
  morIndex = n;
  co_await AbreMorango();
}

// ---- Reveal ------------------------------------------------------------------------------------

bool ScriptDobra::SorteiaPick(int premio) {
  // A refusal counts as a loss: with 300 pending, a negative Sobra(600) returns false with no
  // draw, and AbreMorango then runs Perde. Otherwise a draw of 7, 8 or 9 wins.
  if (dbase->Sobra(2 * premio) < 0) {
    engine::Debug::Log(kLogSobra);
    return false;
  }
  return DobraSorteio::Ganha(sorteio.Sorteia());
}

// The callers here test abrindo before starting this. The draw comes before the aberto check, so
// for an opened strawberry its result is discarded and the prize stays as it was.
Routine ScriptDobra::AbreMorango() {
  if (saindo_) co_return;
  const int i = morIndex;
  const bool ganhou = SorteiaPick(PremioAtual());
  if (aberto[i]) co_return;
  aberto[i] = true;
  // Ganha clears this flag after its reveal. Perde leaves it set, so after a loss no further pick
  // is accepted while the timed leave runs.
  abrindo = true;
  if (main) main->BonusPick(i);
  if (ganhou) co_await Ganha(i);
  else Perde(i);
}

Routine ScriptDobra::Ganha(int i) {
  if (sndPremio) sndPremio->Play();
  if (morango[i]) morango[i]->SetInteger(kParametro, kRevelaGanho);
  co_await WaitForSeconds{kEsperaGanho};
  if (dobrou[i]) dobrou[i]->SetActive(true);
  abrindo = false;
  // Adding the prize to itself doubles it, so 250 becomes 500. It is read after the reveal wait,
  // at the moment of doubling.
  if (main) main->IncreasePremio(main->GetPremio());
}

void ScriptDobra::Perde(int i) {
  if (sndFim) sndFim->Play();
  if (morango[i]) morango[i]->SetInteger(kParametro, kRevelaPerda);
  if (main) {
    main->ResetPremio();
    main->ClearPgAgendado();
  }
  IniciaSaida();
}

// ---- Leaving -----------------------------------------------------------------------------------

void ScriptDobra::IniciaSaida() {
  if (saindo_) return;
  // Set here rather than left to Sai, so a second call cannot start another leave before the
  // routine runs.
  saindo_ = true;
  StartRoutine(Sai(), "Sai");
}

Routine ScriptDobra::Sai() {
  saindo_ = true;
  co_await WaitForSeconds{kEsperaSaida};
  bonus::DestroiDaCena(*this, kTag);
  VoltaAoJogo();
  DescarregaCena();
}

// Unlike Sai, this leaves without the wait and without destroying the tagged objects first. It is
// refused during a reveal because a win has not yet been added to the prize.
void ScriptDobra::Sai_no_touch() {
  if (abrindo || saindo_) return;
  saindo_ = true;
  Variaveis::curScene = Variaveis::mainScene;
  if (main) main->ExitDobra();
  engine::PlayerPrefs::SetFloat(kBackDouble, 1.0f);
  DescarregaCena();
}

void ScriptDobra::VoltaAoJogo() {
  Variaveis::curScene = Variaveis::mainScene;
  engine::PlayerPrefs::SetFloat(kBackDouble, 1.0f);
  if (main) main->ExitDobra();
}

// Without an owning object, or when the scene is no longer loaded, no unload is requested.
void ScriptDobra::DescarregaCena() {
  engine::Scene* cena = gameObject() ? gameObject()->scene() : nullptr;
  if (cena && engine::SceneManager::IsLoaded(cena->name()))
    engine::SceneManager::UnloadScene(cena->name());
}
