// Builder of the double-up scene "dobra", loaded additively over the game scene: the background,
// four strawberries with their reveal animators and touch controls, the doubling markers, the
// credit and prize texts, the leave control, the two sounds and, for keyboard cabinets, the
// selection marker and the information panel. Every object lives under the root "Dobra", tagged
// "morango", so leaving the screen destroys it as a whole.
#include <string>

#include "bonus/common/ArteBonus.h"
#include "bonus/dobra/DobraArte.h"
#include "scenes/BonusScreenParts.h"
#include "bonus/dobra/ScriptDobra.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kMorangoY = 300;
constexpr float kMorangoX[ScriptDobra::kMorangos] = {160, 320, 480, 640};
constexpr Vec2 kMorangoTamanho{120, 140};
// Above the picture of the game scene: the double-up is drawn on top.
constexpr int kCamada = 10;

const engine::Color kOuro = engine::Color::Hex(0xffd34d);
const engine::Color kBranco = engine::Color::Hex(0xffffff);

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
  GameObject* m = Objeto(scene, raiz, DobraArte::kMorango + n, {kMorangoX[i], kMorangoY});
  Imagem(m, DobraArte::Quadro(DobraArte::kFechado), 5)->size = kMorangoTamanho;
  Animacao(m);
  // The touch control over the strawberry, named after its operation.
  GameObject* toque = Objeto(scene, m, "Abre_no_touch_" + n, {0, 0});
  auto* b = toque->AddComponent<engine::Button>(kMorangoTamanho);
  b->layer = kCamada;
  b->onClick.AddListener([script, i] { script->Abre_no_touch(i); });

  GameObject* marca = Objeto(scene, raiz, DobraArte::kDobrou + n, {kMorangoX[i], kMorangoY - 110});
  Imagem(marca, DobraArte::Dobrou(), 8)->size = {90, 60};
  marca->SetActive(false);
}

engine::AudioSource* Som(engine::Scene& scene, GameObject* raiz, const char* nome, const char* receita) {
  return Objeto(scene, raiz, nome, {})->AddComponent<engine::AudioSource>(ArteBonus::Som(receita));
}

// Selection marker and key help of the keyboard cabinet.
void Teclado(engine::Scene& scene, GameObject* raiz, ScriptDobra* s) {
  GameObject* sel = Objeto(scene, raiz, "morSel", {kMorangoX[0], kMorangoY + 95});
  auto* seta = sel->AddComponent<engine::Text>("▲");
  seta->fontSize = 34;
  seta->color = kOuro;
  seta->layer = engine::SpriteRenderer::kOrdersPerLayer * kCamada + 20;
  s->morSel = sel;
  GameObject* info = Objeto(scene, raiz, "informacao", {400, 445});
  Texto(scene, info, "informacao_texto", {0, 0}, "M: escolhe    N: abre    B: sai", 18, kBranco,
        {500, 30});
  s->informacao = info;
}

void Textos(engine::Scene& scene, GameObject* raiz, ScriptDobra* s) {
  Texto(scene, raiz, "titulo", {400, 70}, "DOBRE SEU PRÊMIO", 36, kOuro, {600, 50});
  Texto(scene, raiz, "instrucao", {400, 115}, "Escolha um morango: acerte e o prêmio dobra!", 20,
        kBranco, {640, 30});
  Texto(scene, raiz, "rotuloCredito", {200, 500}, "CRÉDITO", 18, kBranco, {200, 26});
  Texto(scene, raiz, "rotuloPremio", {600, 500}, "PRÊMIO", 18, kBranco, {200, 26});
  s->txtCredito = Texto(scene, raiz, "txtCredito", {200, 530}, "0", 28, kOuro, {220, 34});
  s->txtPremio = Texto(scene, raiz, "txtPremio", {600, 530}, "0", 28, kOuro, {220, 34});
}

void Voltar(engine::Scene& scene, GameObject* raiz, ScriptDobra* s) {
  GameObject* o = Objeto(scene, raiz, "Sai_no_touch", {400, 540});
  Imagem(o, engine::Resources::LoadSprite(DobraArte::kVoltar), 15)->size = {150, 56};
  auto* b = o->AddComponent<engine::Button>(Vec2{150, 56});
  b->layer = kCamada;
  b->onClick.AddListener([s] { s->Sai_no_touch(); });
  Texto(scene, o, "Sai_no_touch_texto", {0, 0}, "VOLTAR", 20, kBranco, {150, 40});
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
