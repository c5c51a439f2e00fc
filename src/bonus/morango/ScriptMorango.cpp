// The strawberry pick controller: board, picks, reveals, headroom limit, payment and exit.
#include "bonus/morango/ScriptMorango.h"

#include <optional>
#include <string>
#include <utility>

#include "bonus/common/ContagemPagamento.h"
#include "bonus/common/LigacaoJogo.h"
#include "bonus/common/BonusHost.h"
#include "bonus/morango/MorangoRecovery.h"
#include "bonus/morango/MorangoSorteio.h"
#include "infrastructure/base/RandomSource.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/TextElement.h"
#include "store/Database.h"
#include "store/Variaveis.h"

using engine::Debug;
using engine::GameObject;
using engine::Input;
using engine::Key;
using engine::Routine;
using engine::WaitForSeconds;

// Runs one strawberry pick from board to payout. Start shuffles a board or resumes a recorded one;
// Update then watches the current reveal, refreshes the texts and reads the keys only while
// abrindo is false. AbreMorango applies the rules and starts a reveal. After a prize,
// ObservaRevelacao clears abrindo and play goes on; after an empty strawberry abrindo stays set
// and control passes to Paga and then Sai, or straight to Sai when nothing is owed.
ScriptMorango::ScriptMorango() = default;
// Defined here because destroying dbProprio_ needs the complete Database type, which the header
// only forward-declares.
ScriptMorango::~ScriptMorango() = default;

// ---- Board -------------------------------------------------------------------------------------

std::array<int, ScriptMorango::kMorangos> ScriptMorango::TabuleiroInicial() {
  return MorangoSorteio::TabuleiroInicial();
}

void ScriptMorango::Embaralha(std::array<int, kMorangos>& tabuleiro, RandomSource& rng) {
  MorangoSorteio::Embaralha(tabuleiro, rng);
}

engine::Vec2 ScriptMorango::ParaTela(engine::Vec2 p) {
  // The y axis flips: the marker's start at (-2.324, 1.279) lands on pixel (112, 168).
  return {kOrigemX + kEscala * p.x, kOrigemY - kEscala * p.y};
}

engine::Vec2 ScriptMorango::PosicaoMorango(int n) const {
  const float passo = 1.6f;
  // Strawberry 6 is column 2 of row 1, so it sits at (-2.324 + 3.2, 1.279 - 1.6) = (0.876,
  // -0.321).
  return {stX + passo * static_cast<float>(n % kColunas),
          stY - passo * static_cast<float>(n / kColunas)};
}

int ScriptMorango::Trigger() const { return main ? main->GetBonusToCall(bonus::BonusHost::kMorango) : 0; }

// ---- Start and frame ---------------------------------------------------------------------------

void ScriptMorango::Start() {
  engine::Application::SetTargetFrameRate(kFrameRate);
  main = bonus::Controlador("Morango");
  dbase = bonus::Base(dbProprio_);

  // This table ends at index 6, so a strawberry emptied by the limit (7) must not be looked up in
  // it. RevelaPremio and Retoma read it for prize indices only.
  moraPrizeValues = {2, 5, 10, 20, 50, 100, 0};
  moraPrizes = TabuleiroInicial();
  RandomSource rng(seedSource ? seedSource() : RandomSource::EntropySeed());
  Embaralha(moraPrizes, rng);

  for (engine::Text* t : premios)
    if (t) t->text.clear();
  seletor = bonus::NaCena(*this, kSeletor);
  if (seletor) seletor->SetActive(main && main->IsKeyboard());
  Escreve(txtBonus, 0);
  morPos = {stX, stY};
  if (seletor) seletor->transform.localPosition = ParaTela(morPos);
  morIndex = 0;
  std::optional<bonus::BonusHost::BonusState> retomado =
      main ? main->TakeResumedBonus(bonus::BonusHost::kMorango) : std::nullopt;
  if (retomado && MorangoRecovery::Valida(*retomado)) {
    Retoma(*retomado);
    return;
  }
  // A record without a board starts a new game silently; one that has a board but fails the checks
  // is logged first.
  if (retomado && !retomado->state.empty())
    Debug::LogError("Morango: estado gravado invalido; o jogo comeca de novo");
  Reporta();  // the shuffled board is decided
}

void ScriptMorango::Reporta() {
  if (main) main->BonusProgress({{moraPrizes.begin(), moraPrizes.end()}, {}, ganho_, pago_});
}

void ScriptMorango::Retoma(const bonus::BonusHost::BonusState& s) {
  moraPrizes = MorangoRecovery::Tabuleiro(s);
  // The limit total resumes at the credits won, because in an unfinished game both are the sum of
  // the opened prizes.
  ganho_ = nPremio = s.won;
  pago_ = s.paid;
  // With at least one recorded pick the count is already past the first, so the next pick gets no
  // protection and faces the limit test.
  escolhas = static_cast<int>(s.picks.size());
  for (int n : s.picks) {
    aberto[n] = true;
    const bool premio = moraPrizes[n] <= kUltimoPremio;
    Estado(n, premio ? 1 : 2);
    // Filling the label here also keeps ObservaRevelacao from raising onChoose again for a
    // strawberry opened before the cut, since it does so only when the label is empty.
    if (premio && premios[n]) premios[n]->text = std::to_string(Trigger() * moraPrizeValues[moraPrizes[n]]);
  }
  const bool terminou = MorangoRecovery::Terminou(s);
  // A finished game owes just the rest: 340 won with 100 paid goes on counting from 240.
  moraPremio = terminou ? MorangoRecovery::Restante(s) : s.won;
  Escreve(txtBonus, moraPremio);
  Debug::Log("Morango retomado: " + std::to_string(s.picks.size()) + " escolhas, ganho " + std::to_string(s.won) +
             ", pago " + std::to_string(s.paid));
  if (!terminou) return;
  morIndex = s.picks.back();  // the empty strawberry: no reveal to watch
  morPos = PosicaoMorango(morIndex);
  if (seletor) seletor->transform.localPosition = ParaTela(morPos);
  // Stays set until the scene closes. ObservaRevelacao does not clear it, because the selected
  // strawberry has parameter 2, not 1.
  abrindo = true;
  if (moraPremio > 0) StartRoutine(Paga(), "Paga");
  else StartRoutine(Sai(), "Sai");
}

void ScriptMorango::Update() {
  // Runs before the keys are read, so the frame in which a reveal ends already accepts the next
  // key.
  ObservaRevelacao();
  MostraTextos();
  if (!abrindo) Teclas();
}

void ScriptMorango::ObservaRevelacao() {
  if (morIndex < 0 || morIndex >= kMorangos) return;
  engine::Animator* a = morango[morIndex];
  if (!a || a->IsInTransition() || a->GetInteger(kParametro) != 1) return;
  // The reveal has ended: past the end of its clip, or already on to the shimmer that follows it.
  const bool fim = (a->currentStateName() == kEstadoPremio && a->normalizedTime() > 1) ||
                   a->currentStateName() == kEstadoAberto;
  if (!fim) return;
  Escreve(txtBonus, moraPremio);
  engine::Text* rotulo = premios[morIndex];
  // This point is reached in each frame while the selection rests on an opened prize; the empty
  // label makes the event fire once per strawberry.
  if (rotulo && rotulo->text.empty()) {
    rotulo->text = std::to_string(curPremio);
    onChoose.Invoke();
  }
  abrindo = false;
}

void ScriptMorango::MostraTextos() {
  if (main) {
    Escreve(txtPremio, main->GetPremio());
    Escreve(txtCredito, static_cast<int>(main->GetCredito()));
  } else {
    Escreve(txtCredito, Variaveis::credito);
  }
}

void ScriptMorango::Teclas() {
  if (Input::GetKeyDown(Key::B)) {
    AbreMorango();
    return;
  }
  for (Key k : {Key::Y, Key::J, Key::H, Key::M, Key::N})
    if (Input::GetKeyDown(k)) {
      MoveSeletor();
      return;
    }
}

void ScriptMorango::MoveSeletor() {
  const float passo = 1.6f;
  // The limits lie just inside the last column and row. From x 0.876 the marker still steps to
  // 2.476, which is no longer below 2.47, so the next move wraps to a new row. From y -0.321 it
  // still goes down, as -0.325 is lower; from -1.921 it returns to strawberry 0.
  if (morPos.x < mX) {
    morPos.x += passo;
    morIndex += 1;
  } else {
    morPos.x = stX;
    if (mY + passo < morPos.y) {
      morPos.y -= passo;
      morIndex += 1;
    } else {
      morPos.y = stY;
      morIndex = 0;
    }
  }
  if (seletor) seletor->transform.localPosition = ParaTela(morPos);
}

// ---- Picks -------------------------------------------------------------------------------------

void ScriptMorango::Abre_no_touch(int n) {
  if (n < 0 || n >= kMorangos) {
    Debug::LogError("Morango: no strawberry " + std::to_string(n));
    return;
  }
  StartRoutine(Fix_no_touch(n), "Fix_no_touch");
}

Routine ScriptMorango::Fix_no_touch(int n) {
  co_await WaitForSeconds{kEsperaToque};
  // Tested after the wait, because another pick may have begun meanwhile. Of two quick taps the
  // second finds abrindo set and is dropped, with morIndex untouched.
  if (abrindo) co_return;
  morIndex = n;
  AbreMorango();
}

void ScriptMorango::AbreMorango() {
  if (morIndex < 0 || morIndex >= kMorangos) return;
  escolhas += 1;
  // Protection comes before the limit test, so that the running total grows by the prize the
  // strawberry finally holds.
  if (escolhas == 1) ProtegePrimeiraEscolha();
  // Skipped for an open strawberry, whose prize would otherwise enter the running total twice.
  if (!aberto[morIndex]) TestaLimite();
  if (aberto[morIndex]) return;
  aberto[morIndex] = true;
  abrindo = true;
  if (main) main->BonusPick(morIndex);
  if (moraPrizes[morIndex] > kUltimoPremio) {
    // Recorded before the payout starts, so the record already shows the strawberry as empty if
    // the limit has just changed it.
    Reporta();
    RevelaVazio();
  } else {
    // ganho_ grows in here, so the report has to follow it or the record would lack this prize.
    RevelaPremio();
    Reporta();
  }
}

void ScriptMorango::ProtegePrimeiraEscolha() {
  if (MorangoSorteio::ProtegePrimeiraEscolha(moraPrizes, morIndex))
    Debug::Log("NÃO DEIXOU PERDER NA PRIMEIRA ESCOLHA");
}

void ScriptMorango::TestaLimite() {
  if (MorangoSorteio::Limite(moraPrizes, morIndex, Trigger(), escolhas, nPremio,
                             [this](int valor) { return dbase->Sobra(valor); }))
    Debug::Log("SAIU DO BONUS POIS IA ULTRAPASSAR O LIMITE DA %");
}

void ScriptMorango::RevelaVazio() {
  if (sndFim) sndFim->Play();
  onLoose.Invoke();
  Estado(morIndex, 2);
  // A total of 0 must not enter the count-up, whose step rule gives 1 even when nothing remains.
  if (moraPremio > 0) StartRoutine(Paga(), "Paga");
  else StartRoutine(Sai(), "Sai");
}

void ScriptMorango::RevelaPremio() {
  if (sndPremio) sndPremio->Play();
  Estado(morIndex, 1);
  int a = Trigger() * moraPrizeValues[moraPrizes[morIndex]];
  curPremio = a;
  // Both totals grow together, but the payment counts moraPremio down while ganho_ keeps the full
  // sum for the record.
  moraPremio += a;
  ganho_ += a;
  Debug::Log("Valor no Morango: " + std::to_string(a));
}

void ScriptMorango::Estado(int n, int valor) {
  if (morango[n]) morango[n]->SetInteger(kParametro, valor);
}

void ScriptMorango::Escreve(engine::Text* t, int valor) {
  if (t) t->text = std::to_string(valor);
}

// ---- Payment and exit --------------------------------------------------------------------------

Routine ScriptMorango::Paga() {
  Debug::Log("Morango: pagando " + std::to_string(moraPremio));
  return bonus::ContagemPagamento::Paga(moraPremio, [this](int passo, int restante) {
    if (main) main->IncreasePremio(passo);
    pago_ += passo;
    Reporta();  // in the frame of the step: the record and the pending prize agree
    moraPremio = restante;
    Escreve(txtBonus, restante);
    onPagamento.Invoke(passo);
    // The last step is what starts the exit, so Sai follows a completed payment and its wait
    // begins there.
    if (restante <= 0) StartRoutine(Sai(), "Sai");
  });
}

Routine ScriptMorango::Sai() {
  co_await WaitForSeconds{kEsperaSaida};
  bonus::DestroiDaCena(*this, kTag);
  Variaveis::curScene = Variaveis::mainScene;
  if (main) main->ExitMorango();
  // Comes last because this component belongs to the scene being unloaded.
  if (gameObject() && gameObject()->scene())
    engine::SceneManager::UnloadScene(gameObject()->scene()->name());
}
