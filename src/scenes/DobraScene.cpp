// Builder of the double-up scene "dobra", loaded additively over the game scene: the background,
// four strawberries with their reveal animators and touch controls, the doubling markers, the
// credit and prize texts, the leave control, the two sounds and, for keyboard cabinets, the
// selection marker and the information panel. Everything stands where the background picture
// "Game/telad" expects it (Skin/ScreenLayout.h); the picture carries the title, the hint and the
// captions of the two windows, the leave and help pictures carry their labels. Every object lives
// under the root "Dobra", tagged "morango", so leaving the screen destroys it as a whole.
#include <string>

#include "bonus/common/ArteBonus.h"
#include "bonus/dobra/DobraArte.h"
#include "scenes/BonusScreenParts.h"
#include "bonus/dobra/ScriptDobra.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "Skin/ScreenLayout.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vec2;

namespace L = Skin::layout;
// Above the picture of the game scene: the double-up is drawn on top.
constexpr int kCamada = 10;

const engine::Color kOuro = engine::Color::Hex(0xffd34d);

GameObject* Objeto(engine::Scene& scene, GameObject* pai, const std::string& nome, Vec2 pos) {
  return ScreenObject(scene, pai, nome, pos, ScriptDobra::kTag);
}

engine::Text* Texto(engine::Scene& scene, GameObject* pai, const std::string& nome, Vec2 pos,
                    const std::string& texto, float tamanho, engine::Color cor, Vec2 caixa) {
  const int camadaTexto = engine::SpriteRenderer::kOrdersPerLayer * kCamada + 20;
  return ScreenText(scene, pai, nome, pos, texto, {tamanho, cor, caixa, camadaTexto}, ScriptDobra::kTag);
}

engine::SpriteRenderer* Imagem(GameObject* o, engine::SpritePtr sprite, int ordem) {
  return ScreenImage(o, std::move(sprite), kCamada, ordem);
}

// The reveal animator: closed, then the win (state 1) or the loss (state 2) clip, held at its end.
void Animacao(GameObject* o) {
  auto* a = o->AddComponent<engine::Animator>();
  a->AddState({"fechado", {DobraArte::Quadro(DobraArte::kFechado)}});
  a->AddState({"ganhou", DobraArte::Quadros(DobraArte::kGanha), DobraArte::kQuadrosPorSegundo, false});
  a->AddState({"perdeu", DobraArte::Quadros(DobraArte::kPerde), DobraArte::kQuadrosPorSegundo, false});
  using Mode = engine::AnimatorCondition::Mode;
  a->AddTransition({"fechado", "ganhou", {{ScriptDobra::kParametro, Mode::Equals, ScriptDobra::kRevelaGanho}}});
  a->AddTransition({"fechado", "perdeu", {{ScriptDobra::kParametro, Mode::Equals, ScriptDobra::kRevelaPerda}}});
}

void Morango(engine::Scene& scene, GameObject* raiz, ScriptDobra* script, int i) {
  const std::string n = std::to_string(i);
  const engine::Rect& lugar = L::kDobraStrawberries[i];
  GameObject* m = Objeto(scene, raiz, DobraArte::kMorango + n, L::Center(lugar));
  Imagem(m, DobraArte::Quadro(DobraArte::kFechado), 5)->size = L::Size(lugar);
  Animacao(m);
  // The touch control over the strawberry, named after its operation.
  GameObject* toque = Objeto(scene, m, "Abre_no_touch_" + n, {0, 0});
  auto* b = toque->AddComponent<engine::Button>(L::Size(lugar));
  b->layer = kCamada;
  b->onClick.AddListener([script, i] { script->Abre_no_touch(i); });

  // The "x2" badge over a strawberry that doubled (a sheet cell, drawn at the cell's size).
  const engine::Rect& badge = L::kDobraDoubled[i];
  GameObject* marca = Objeto(scene, raiz, DobraArte::kDobrou + n, L::Center(badge));
  Imagem(marca, DobraArte::Dobrou(), 8)->size = L::Size(badge);
  marca->SetActive(false);
}

engine::AudioSource* Som(engine::Scene& scene, GameObject* raiz, const char* nome, const char* receita) {
  return Objeto(scene, raiz, nome, {})->AddComponent<engine::AudioSource>(ArteBonus::Som(receita));
}

// Selection marker (an arrow under the selected strawberry) and the key help panel of the
// keyboard cabinet; the panel's picture carries the keys.
void Teclado(engine::Scene& scene, GameObject* raiz, ScriptDobra* s) {
  const engine::Rect& seletor = L::kDobraSelect[0];
  GameObject* sel = Objeto(scene, raiz, "morSel", L::Center(seletor));
  auto* seta = sel->AddComponent<engine::Text>("▲");
  seta->fontSize = seletor.h * 0.9f;
  seta->color = kOuro;
  seta->size = L::Size(seletor);
  seta->layer = engine::SpriteRenderer::kOrdersPerLayer * kCamada + 20;
  s->morSel = sel;
  GameObject* info = Objeto(scene, raiz, "informacao", L::Center(L::kDobraInfo));
  Imagem(info, engine::Resources::LoadSprite(DobraArte::kInfo), 15)->size = L::Size(L::kDobraInfo);
  s->informacao = info;
}

// The credit and the pending prize in the two windows of the background.
void Textos(engine::Scene& scene, GameObject* raiz, ScriptDobra* s) {
  auto valor = [&](const char* nome, const engine::Rect& janela) {
    return Texto(scene, raiz, nome, L::Center(janela), "0", janela.h * 0.68f, kOuro, L::Size(janela));
  };
  s->txtCredito = valor("txtCredito", L::kDobraCreditText);
  s->txtPremio = valor("txtPremio", L::kDobraPrizeText);
}

// The leave control: its picture carries the label "VOLTAR".
void Voltar(engine::Scene& scene, GameObject* raiz, ScriptDobra* s) {
  GameObject* o = Objeto(scene, raiz, "Sai_no_touch", L::Center(L::kDobraBack));
  Imagem(o, engine::Resources::LoadSprite(DobraArte::kVoltar), 15)->size = L::Size(L::kDobraBack);
  auto* b = o->AddComponent<engine::Button>(L::Size(L::kDobraBack));
  b->layer = kCamada;
  b->onClick.AddListener([s] { s->Sai_no_touch(); });
}

void BuildDobra(engine::Scene& scene) {
  GameObject* raiz = Objeto(scene, nullptr, "Dobra", {0, 0});
  auto* script = raiz->AddComponent<ScriptDobra>();
  GameObject* fundo = Objeto(scene, raiz, "fundo", {400, 300});
  Imagem(fundo, engine::Resources::LoadSprite(DobraArte::kFundo), 0)->size = {800, 600};
  BlockTapsBelow(fundo, kCamada - 1);
  Textos(scene, raiz, script);
  for (int i = 0; i < ScriptDobra::kMorangos; ++i) Morango(scene, raiz, script, i);
  Voltar(scene, raiz, script);
  Teclado(scene, raiz, script);
  script->sndFim = Som(scene, raiz, "sndFim", "double_loss");
  script->sndPremio = Som(scene, raiz, "sndPremio", "double_win");
}

}  // namespace

// Registers the builder of the scene "dobra".
void RegisterDobraScene() { engine::SceneManager::Register("dobra", BuildDobra); }

}  // namespace scenes
