// Builder of the strawberry pick scene "morango", loaded additively over the game scene: the
// background, the twelve strawberries (tagged "morango", each its own touch control named after
// the operation, "Abre_no_touch_0" … "Abre_no_touch_11", with its reveal animator and its prize
// label), the keyboard selection marker "morsel", the credit, bonus and prize texts, and the sounds
// of the reveals and of the count-up payment.
#include <string>

#include "Skin/MorangoChanger.h"
#include "Skin/ScreenLayout.h"
#include "bonus/common/PontosTorneio.h"
#include "bonus/morango/MorangoArte.h"
#include "bonus/morango/Morangos.h"
#include "bonus/morango/ScriptMorango.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "scenes/BonusScreenParts.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vec2;

// Above the pictures of the game scene: the strawberry pick is drawn on top.
constexpr int kCamada = 10;
namespace L = Skin::layout;

const engine::Color kOuro = engine::Color::Hex(0xffd34d);

engine::SpriteRenderer* Imagem(GameObject* o, engine::SpritePtr sprite, int ordem, Vec2 tamanho) {
  return ScreenImage(o, std::move(sprite), kCamada, ordem, tamanho);
}

engine::Text* Texto(engine::Scene& scene, GameObject* pai, const std::string& nome, Vec2 pos,
                    const std::string& texto, float tamanho, engine::Color cor, Vec2 caixa) {
  const int camadaTexto = engine::SpriteRenderer::kOrdersPerLayer * kCamada + 500;
  return ScreenText(scene, pai, nome, pos, texto, {tamanho, cor, caixa, camadaTexto});
}

engine::AudioSource* Som(engine::Scene& scene, const char* nome, const char* receita) {
  return scene.CreateObject(nome)->AddComponent<engine::AudioSource>(MorangoArte::Som(receita));
}

// Strawberry n: picture, reveal animator, touch control and the label of its prize.
engine::SpriteRenderer* Morango(engine::Scene& scene, ScriptMorango* s, int n) {
  const std::string i = std::to_string(n);
  GameObject* m = scene.CreateObject("Abre_no_touch_" + i);
  m->tag = ScriptMorango::kTag;
  const engine::Rect& lugar = L::kMorangoStrawberries[n];
  m->transform.localPosition = L::Center(lugar);
  engine::SpriteRenderer* r = Imagem(m, nullptr, 10, L::Size(lugar));
  auto* a = m->AddComponent<engine::Animator>();
  MorangoArte::MontaMorango(*a);
  auto* b = m->AddComponent<engine::Button>(L::Size(lugar));
  b->layer = kCamada;
  b->onClick.AddListener([s, n] { s->Abre_no_touch(n); });
  const engine::Rect& janela = L::kMorangoLabels[n];
  engine::Text* rotulo = Texto(scene, m, "premio_" + i, L::Center(janela) - L::Center(lugar), "", 18,
                               kOuro, L::Size(janela));
  s->morango[n] = a;
  s->premios[n] = rotulo;
  return r;
}

engine::SpriteRenderer* Seletor(engine::Scene& scene, ScriptMorango* s) {
  GameObject* sel = scene.CreateObject(ScriptMorango::kSeletor);
  sel->transform.localPosition = ScriptMorango::ParaTela(s->PosicaoMorango(0));
  return Imagem(sel, MorangoArte::Quadro(MorangoArte::kSeletor), 15, L::Size(L::kMorangoStrawberries[0]));
}

// The value texts in the windows of the background picture (which carries their captions).
void Textos(engine::Scene& scene, ScriptMorango* s) {
  auto valor = [&](const char* nome, const engine::Rect& r) {
    return Texto(scene, nullptr, nome, L::Center(r), "0", 26, kOuro, L::Size(r));
  };
  s->txtBonus = valor("txtBonus", L::kMorangoBonusText);
  s->txtPremio = valor("txtPremio", L::kMorangoPrizeText);
  s->txtCredito = valor("txtCredito", L::kMorangoCreditText);
  // Once the empty strawberry is found, the banner "FIM DO BÔNUS" (its picture carries the words)
  // covers the title, leaving the board and the count-up in view.
  GameObject* fim = scene.CreateObject("txtFim");
  fim->transform.localPosition = L::Center(L::kMorangoEnd);
  Imagem(fim, engine::Resources::LoadSprite(MorangoArte::kFim), 40, L::Size(L::kMorangoEnd));
  fim->SetActive(false);
  s->onLoose.AddListener([fim] { fim->SetActive(true); });
}

void Sons(engine::Scene& scene, ScriptMorango* s) {
  s->sndFim = Som(scene, "sndFim", "double_loss");
  s->sndPremio = Som(scene, "sndPremio", "double_win");
  engine::AudioSource* escolha = Som(scene, "sndEscolha", "award1");
  engine::AudioSource* moeda = Som(scene, "sndMoeda", "coin_tick");
  s->onChoose.AddListener([escolha] { escolha->Play(); });
  s->onPagamento.AddListener([moeda](int) { moeda->Play(); });
}

void BuildMorango(engine::Scene& scene) {
  GameObject* cam = scene.CreateObject(ScriptMorango::kObjeto);
  auto* script = cam->AddComponent<ScriptMorango>();
  GameObject* fundo = scene.CreateObject("fundo");
  fundo->transform.localPosition = {400, 300};
  // The theme's pictures: the background, and the animated strawberries and marker by name.
  auto* tema = fundo->AddComponent<Skin::MorangoChanger>();
  tema->background =
      Imagem(fundo, engine::Resources::LoadSprite(MorangoArte::kFundo), 0, {800, 600});
  BlockTapsBelow(fundo, kCamada - 1);
  tema->items.push_back(Seletor(scene, script));
  for (int n = 0; n < ScriptMorango::kMorangos; ++n) tema->items.push_back(Morango(scene, script, n));
  Textos(scene, script);
  Sons(scene, script);
  // The tournament's score hook counts the prize strawberries found (a hidden text) at the end.
  auto* pontos = cam->AddComponent<Morangos>();
  GameObject* contagem = scene.CreateObject("transcript");
  pontos->transcript = contagem->AddComponent<engine::Text>("0");
  contagem->SetActive(false);
  script->onChoose.AddListener([pontos] {
    pontos->transcript->text = std::to_string(bonus::TextoInteiro(pontos->transcript).value_or(0) + 1);
  });
  script->onLoose.AddListener([pontos] { pontos->GetPrize(); });
}

}  // namespace

// Registers the builder of the scene "morango".
void RegisterMorangoScene() { engine::SceneManager::Register("morango", BuildMorango); }

}  // namespace scenes
