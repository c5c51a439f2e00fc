// The pay-table screen: page cycle, input and the way back to the game.
#include "bonus/tabela/TabelaScript.h"

#include "bonus/common/LigacaoJogo.h"
#include "bonus/common/BonusHost.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "store/Variaveis.h"

using engine::GameObject;

void TabelaScript::Start() {
  engine::Application::SetTargetFrameRate(kFrameRate);
  main = bonus::Controlador("Tabela");
  animator = gameObject()->GetComponent<engine::Animator>();
  ti = 0;
  if (animator) animator->SetInteger(kParametro, ti);
  IniciaRepeticao();
}

void TabelaScript::Update() {
  if (saindo_) return;
  if (engine::Input::GetKeyDown(engine::Key::Y)) {
    menu();
  } else if (engine::Input::anyKeyDown()) {
    setTab();
    if (!saindo_) IniciaRepeticao();
  }
}

void TabelaScript::IniciaRepeticao() {
  StopRoutine("Repete");
  StartRoutine(Repete(), "Repete");
}

engine::Routine TabelaScript::Repete() {
  // Steps fall on fixed times from the start (start + 3 s, + 6 s, ...), so a late frame does not
  // push the later pages back; the margin absorbs the clock's rounding.
  double proximo = engine::Time::time() + kIntervalo;
  for (;;) {
    co_await engine::WaitUntil{[proximo] { return engine::Time::time() + 1e-6 >= proximo; }};
    proximo += kIntervalo;
    setTab();
  }
}

void TabelaScript::setTab() {
  if (saindo_) return;
  if (ti < kPaginas - 1) {
    ++ti;
  } else {
    Sai();
    ti = 0;
  }
  if (animator) animator->SetInteger(kParametro, ti);
}

void TabelaScript::menu() {
  if (saindo_) return;
  menuAtivado = true;
  Sai();
}

void TabelaScript::Sai() {
  if (saindo_) return;
  saindo_ = true;
  StopRoutine("Repete");
  if (main) main->ExitTabela();
  bonus::DestroiDaCena(*this, kTag);
  Variaveis::curScene = Variaveis::mainScene;
  if (menuAtivado && main) main->ExitTabela();
  engine::Scene* cena = gameObject()->scene();
  if (cena && engine::SceneManager::IsLoaded(cena->name()))
    engine::SceneManager::UnloadScene(cena->name());
}
