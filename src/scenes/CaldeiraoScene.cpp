// Builder of the cauldron scene, registered under "Caldeirao" (the pot round) and "caldeirao" (the
// pumpkin round, the same screen with the shared pumpkin flag set): the controller "caldCam" with
// the cauldron sound, the background, five cauldrons "caldera_0" … "caldera_4" with their opening
// animators, sounds and touch controls named after the operation ("Abre_0" … "Abre_4"), their
// number displays "num_0" … "num_4", the credit, prize and bonus texts and the sounds of the
// choice and of the count-up payment. Everything stands where the background picture "Game/telab2"
// expects it (Skin/ScreenLayout.h); the picture carries the title, the hint and the windows'
// captions. Once a cauldron is chosen, a tag marks its display and the others are dimmed.
#include <array>
#include <string>

#include "Skin/CaldeiraoChanger.h"
#include "Skin/ScreenLayout.h"
#include "bonus/caldeirao/CaldeiraoArte.h"
#include "bonus/caldeirao/Calderao.h"
#include "bonus/caldeirao/caldCtrl.h"
#include "bonus/caldeirao/numCtrl.h"
#include "bonus/caldeirao/scriptCaldeira.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "scenes/BonusScreenParts.h"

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
const engine::Color kSombra = engine::Color::Hex(0x120818, 0.85f);
// The cauldrons and displays not chosen, once the choice is made.
const engine::Color kApagado = engine::Color::Hex(0x66607a);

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
    return Texto(scene, nome, L::Center(r), "0", r.h * 0.68f, kOuro, L::Size(r));
  };
  s->txtBonus = valor("txtBonus", L::kCaldeiraoBonusText);
  s->txtPremio = valor("txtPremio", L::kCaldeiraoPrizeText);
  s->txtCredito = valor("txtCredito", L::kCaldeiraoCreditText);
  const engine::Rect& r = L::kCaldeiraoRoundTitle;
  engine::Text* sombra = Texto(scene, "titulo_sombra", L::Center(r) + Vec2{2, 3}, "", r.h * 0.75f, kSombra, L::Size(r));
  engine::Text* titulo = Texto(scene, "titulo", L::Center(r), "", r.h * 0.75f, kLaranja, L::Size(r));
  titulo->layer = sombra->layer + 1;
  // Operator texts: the pumpkin flag and the value of the round (hidden from the player).
  s->mtBonus = Texto(scene, "mtBonus", {40, 585}, "", 12, kBranco, {60, 18});
  s->multiplierTxt = Texto(scene, "multiplierTxt", {760, 585}, "", 12, kBranco, {60, 18});
  s->mtBonus->gameObject()->SetActive(false);
  s->multiplierTxt->gameObject()->SetActive(false);
  s->onPumpkinSceneStart.AddListener([titulo, sombra] { titulo->text = sombra->text = "RODADA DA ABÓBORA"; });
}

// The pictures a choice marks: the cauldrons, their displays and the tag over the chosen display.
struct Destaque {
  std::array<engine::SpriteRenderer*, scriptCaldeira::kCaldeiras> caldeiras{};
  std::array<engine::SpriteRenderer*, scriptCaldeira::kCaldeiras> numeros{};
  GameObject* escolha = nullptr;
};

// Once the chosen cauldron is known: the tag over its display, the others dimmed.
engine::Routine MarcaEscolha(scriptCaldeira* s, Destaque d) {
  co_await engine::WaitUntil{[s] { return !s->firstCal; }};
  const int n = s->aberto;
  if (n < 0 || n >= scriptCaldeira::kCaldeiras) co_return;
  d.escolha->transform.localPosition = L::Center(L::kCaldeiraoChoice[n]);
  d.escolha->SetActive(true);
  for (int i = 0; i < scriptCaldeira::kCaldeiras; ++i) {
    if (i == n) continue;
    if (d.caldeiras[i]) d.caldeiras[i]->color = kApagado;
    if (d.numeros[i]) d.numeros[i]->color = kApagado;
  }
}

// The tag "SUA ESCOLHA", hidden until a cauldron is chosen.
GameObject* Escolha(engine::Scene& scene) {
  const engine::Rect& r = L::kCaldeiraoChoice[0];
  engine::Text* t = Texto(scene, "suaEscolha", L::Center(r), "SUA ESCOLHA", r.h * 0.8f, kOuro, L::Size(r));
  t->gameObject()->SetActive(false);
  return t->gameObject();
}

void MarcaAoEscolher(scriptCaldeira* s, const Destaque& d) {
  auto marca = [s, d] { s->StartRoutine(MarcaEscolha(s, d), "MarcaEscolha"); };
  s->onPotChoose.AddListener(marca);
  s->onPumpkinChoose.AddListener(marca);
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
  Destaque destaque;
  for (int i = 0; i < scriptCaldeira::kCaldeiras; ++i) {
    destaque.caldeiras[i] = Caldeira(scene, script, i);
    tema->items.push_back(destaque.caldeiras[i]);
  }
  for (int i = 0; i < scriptCaldeira::kCaldeiras; ++i) {
    destaque.numeros[i] = Numero(scene, i);
    tema->results.push_back(destaque.numeros[i]);
  }
  Textos(scene, script);
  destaque.escolha = Escolha(scene);
  MarcaAoEscolher(script, destaque);
  Eventos(scene, script, bolha);
  // The tournament's score hook counts the opened multiplier once, when the game hands back.
  auto* pontos = cam->AddComponent<Calderao>();
  pontos->multiplier = script->multiplierTxt;
  pontos->bonus = script->mtBonus;
  script->OnFinish.AddListener([pontos] { pontos->GetPremio(); });
}

}  // namespace

// Registers the builder under both names of the cauldron scene.
void RegisterCaldeiraoScene() {
  engine::SceneManager::Register("Caldeirao", BuildCaldeirao);
  engine::SceneManager::Register(scriptCaldeira::kCenaAbobora, BuildCaldeirao);
}

}  // namespace scenes
