// Builder of the cauldron scene, registered under "Caldeirao" (the pot round) and "caldeirao" (the
// pumpkin round, the same screen with the shared pumpkin flag set): the controller "caldCam" with
// the cauldron sound, the background, five cauldrons "caldera_0" … "caldera_4" with their opening
// animators, sounds and touch controls named after the operation ("Abre_0" … "Abre_4"), their
// number displays "num_0" … "num_4", the credit, prize and bonus texts and the sounds of the
// choice and of the count-up payment.
#include <string>

#include "bonus/caldeirao/CaldeiraoArte.h"
#include "bonus/caldeirao/caldCtrl.h"
#include "bonus/caldeirao/numCtrl.h"
#include "bonus/caldeirao/scriptCaldeira.h"
#include "scenes/BonusScreenParts.h"
#include "Skin/CaldeiraoChanger.h"
#include "Skin/ScreenLayout.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vec2;

// Above the pictures of the game scene: the cauldron game is drawn on top.
constexpr int kCamada = 10;
namespace L = Skin::layout;
// The touch control reaches a little above and below the cauldron's picture.
constexpr Vec2 kToqueExtra{0, 20};

const engine::Color kOuro = engine::Color::Hex(0xffd34d);
const engine::Color kBranco = engine::Color::Hex(0xffffff);
const engine::Color kLaranja = engine::Color::Hex(0xff9a2e);

engine::SpriteRenderer* Imagem(GameObject* o, engine::SpritePtr sprite, int ordem, Vec2 tamanho) {
  return ScreenImage(o, std::move(sprite), kCamada, ordem, tamanho);
}

engine::Text* Texto(engine::Scene& scene, const std::string& nome, Vec2 pos, const std::string& texto,
                    float tamanho, engine::Color cor, Vec2 caixa) {
  const int camadaTexto = engine::SpriteRenderer::kOrdersPerLayer * kCamada + 500;
  return ScreenText(scene, nullptr, nome, pos, texto, {tamanho, cor, caixa, camadaTexto});
}

engine::AudioSource* Som(GameObject* o, const char* receita) {
  return o->AddComponent<engine::AudioSource>(CaldeiraoArte::Som(receita));
}

// Cauldron i: picture, animator, sound, its component and the touch control over it.
engine::SpriteRenderer* Caldeira(engine::Scene& scene, scriptCaldeira* s, int i) {
  const std::string n = std::to_string(i);
  GameObject* c = scene.CreateObject(scriptCaldeira::kPrefixoCaldeira + n);
  const engine::Rect& lugar = L::kCaldeiraoPots[i];
  c->transform.localPosition = L::Center(lugar);
  engine::SpriteRenderer* r = Imagem(c, nullptr, 10, L::Size(lugar));
  CaldeiraoArte::MontaCaldeira(*c->AddComponent<engine::Animator>());
  Som(c, "cauldron");
  c->AddComponent<caldCtrl>()->caldeira = s;
  GameObject* toque = scene.CreateObject("Abre_" + n, c);
  auto* b = toque->AddComponent<engine::Button>(L::Size(lugar) + kToqueExtra);
  b->layer = kCamada;
  b->onClick.AddListener([s, i] { s->Abre(i); });
  return r;
}

engine::SpriteRenderer* Numero(engine::Scene& scene, int i) {
  GameObject* o = scene.CreateObject(scriptCaldeira::kPrefixoNumero + std::to_string(i));
  o->transform.localPosition = L::Center(L::kCaldeiraoNumbers[i]);
  engine::SpriteRenderer* r = Imagem(o, nullptr, 20, L::Size(L::kCaldeiraoNumbers[i]));
  CaldeiraoArte::MontaNumero(*o->AddComponent<engine::Animator>());
  o->AddComponent<numCtrl>();
  return r;
}

// The value texts in the windows of the background picture (which carries their captions and the
// screen's title), the pumpkin round's title and the operator texts.
void Textos(engine::Scene& scene, scriptCaldeira* s) {
  auto valor = [&](const char* nome, const engine::Rect& r) {
    return Texto(scene, nome, L::Center(r), "0", 24, kOuro, L::Size(r));
  };
  s->txtBonus = valor("txtBonus", L::kCaldeiraoBonusText);
  s->txtPremio = valor("txtPremio", L::kCaldeiraoPrizeText);
  s->txtCredito = valor("txtCredito", L::kCaldeiraoCreditText);
  engine::Text* titulo = Texto(scene, "titulo", {400, 150}, "", 30, kLaranja, {640, 40});
  // Operator texts: the pumpkin flag and the value of the round (hidden from the player).
  s->mtBonus = Texto(scene, "mtBonus", {40, 585}, "", 12, kBranco, {60, 18});
  s->multiplierTxt = Texto(scene, "multiplierTxt", {760, 585}, "", 12, kBranco, {60, 18});
  s->mtBonus->gameObject()->SetActive(false);
  s->multiplierTxt->gameObject()->SetActive(false);
  s->onPumpkinSceneStart.AddListener([titulo] { titulo->text = "RODADA DA ABÓBORA"; });
}

// Sounds of the choice, of the pumpkin round's start and of every payment step, and the idle
// events of the pot round: a random pot bubbles over.
void Eventos(engine::Scene& scene, scriptCaldeira* s, engine::AudioSource* bolha) {
  engine::AudioSource* escolha = Som(scene.CreateObject("sndEscolha"), "click");
  engine::AudioSource* abobora = Som(scene.CreateObject("sndAbobora"), "bonus");
  engine::AudioSource* moeda = Som(scene.CreateObject("sndMoeda"), "coin_tick");
  s->onPotChoose.AddListener([escolha] { escolha->Play(); });
  s->onPumpkinChoose.AddListener([escolha] { escolha->Play(); });
  s->onPumpkinSceneStart.AddListener([abobora] { abobora->Play(); });
  s->onPagamento.AddListener([moeda](int) { moeda->Play(); });
  s->onRandomEvent.AddListener([s, bolha] {
    caldCtrl* c = s->caldeira[s->Sorteia(scriptCaldeira::kCaldeiras)];
    if (!c || !c->animator) return;
    c->animator->SetTrigger(CaldeiraoArte::kGatilhoBolha);
    if (bolha) bolha->PlayOneShot(bolha->clip, 0.3f);
  });
}

void BuildCaldeirao(engine::Scene& scene) {
  GameObject* cam = scene.CreateObject(scriptCaldeira::kObjeto);
  auto* script = cam->AddComponent<scriptCaldeira>();
  engine::AudioSource* bolha = Som(cam, "cauldron");
  GameObject* fundo = scene.CreateObject("fundo");
  fundo->transform.localPosition = {400, 300};
  // The theme's pictures: the background, the animated cauldrons and the number displays by name.
  auto* tema = fundo->AddComponent<Skin::CaldeiraoChanger>();
  tema->background =
      Imagem(fundo, engine::Resources::LoadSprite(CaldeiraoArte::kFundo), 0, {800, 600});
  BlockTapsBelow(fundo, kCamada - 1);
  for (int i = 0; i < scriptCaldeira::kCaldeiras; ++i) tema->items.push_back(Caldeira(scene, script, i));
  for (int i = 0; i < scriptCaldeira::kCaldeiras; ++i) tema->results.push_back(Numero(scene, i));
  Textos(scene, script);
  Eventos(scene, script, bolha);
}

}  // namespace

// Registers the builder under both names of the cauldron scene.
void RegisterCaldeiraoScene() {
  engine::SceneManager::Register("Caldeirao", BuildCaldeirao);
  engine::SceneManager::Register(scriptCaldeira::kCenaAbobora, BuildCaldeirao);
}

}  // namespace scenes
