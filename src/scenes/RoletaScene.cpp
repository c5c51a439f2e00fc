// The roulette bonus screen "roleta", loaded over the game scene: a wheel of 24 numbered sectors
// of 15 degrees turns under a pointer at the top until the player taps "Parar" (or presses B); it
// then stops on the drawn sector, whose number multiplies the round's prize. The wheel turns
// clockwise; the sector of multiplier k + 1 lies 15 × k degrees counter-clockwise from the top of
// the picture, so a wheel turned by 15 × k degrees shows it under the pointer. Everything stands
// where the background picture "Game/tela25b2" expects it (Skin/ScreenLayout.h); the picture
// carries the title, the hint and the captions of the multiplier and prize windows.
#include <cmath>
#include <string>

#include "Skin/RoletaChanger.h"
#include "Skin/ScreenLayout.h"
#include "bonus/common/ContadorPremio.h"
#include "bonus/common/DadosRoleta.h"
#include "bonus/dados/SonsBonus.h"
#include "bonus/roleta/RoletaCtrl.h"
#include "bonus/roleta/RoletaScript.h"
#include "bonus/roleta/RoletaSorteio.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"
#include "scenes/BonusScreenParts.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;

namespace L = Skin::layout;
// Radius of the sector numbers drawn without wheel art, as a share of the wheel's diameter.
constexpr float kRaioNumeros = 0.42f;
constexpr int kTextLayer = 20 * engine::SpriteRenderer::kOrdersPerLayer;
const Color kOuro = Color::Hex(0xFFD54A);
const Color kCreme = Color::Hex(0xFFF3D6);
const Color kApagado = Color::Hex(0x8a8294);

GameObject* Texto(Scene& scene, const std::string& name, Vec2 at, const std::string& text, float size,
                  Color color, Vec2 box = {220, 50}, GameObject* parent = nullptr) {
  return ScreenText(scene, parent, name, at, text, {size, color, box, kTextLayer})->gameObject();
}

GameObject* Fundo(Scene& scene) { return ScreenBackground(scene, "Game/tela25b2", 0, -100); }

// Without wheel art the sector numbers are drawn on the wheel, turning with it.
void Numeros(Scene& scene, GameObject* roda) {
  for (int k = 0; k < RoletaSorteio::kSetores; ++k) {
    const float graus = -RoletaSorteio::kGrausPorSetor * static_cast<float>(k);
    const float rad = graus * 3.14159265f / 180.0f;
    const float raio = kRaioNumeros * L::kWheel.w;
    const Vec2 at{raio * std::sin(rad), -raio * std::cos(rad)};
    GameObject* n = Texto(scene, "setor_" + std::to_string(k + 1), at, std::to_string(k + 1), 24,
                          k % 2 ? kCreme : kOuro, {50, 30}, roda);
    n->transform.localRotation = graus;
  }
}

// A text filling a window of the background, centred in it.
GameObject* Janela(Scene& scene, const std::string& name, const engine::Rect& janela, const std::string& text,
                   float share, Color color) {
  return Texto(scene, name, L::Center(janela), text, janela.h * share, color, L::Size(janela));
}

// The wheel and, over its top, the pointer "ponteiro" (without its picture, an arrow).
GameObject* Roda(Scene& scene) {
  GameObject* roda = scene.CreateObject("roleta");
  roda->transform.localPosition = L::Center(L::kWheel);
  auto sprite = engine::Resources::LoadSprite("Game/roleta");
  auto* r = roda->AddComponent<engine::SpriteRenderer>(sprite);
  r->size = L::Size(L::kWheel);
  r->sortingLayer = 5;
  roda->AddComponent<RoletaCtrl>();
  if (!sprite || sprite->missing) Numeros(scene, roda);
  auto ponteiro = engine::Resources::LoadSprite("Game/roleta_ponteiro");
  if (ponteiro && !ponteiro->missing) {
    GameObject* o = scene.CreateObject("ponteiro");
    o->transform.localPosition = L::Center(L::kWheelPointer);
    ScreenImage(o, ponteiro, 6, 0, L::Size(L::kWheelPointer));
  } else {
    Janela(scene, "ponteiro", L::kWheelPointer, "▼", 0.6f, kOuro);
  }
  return roda;
}

engine::Button* Parar(Scene& scene, RoletaScript* script) {
  GameObject* o = scene.CreateObject("Parar");
  o->transform.localPosition = L::Center(L::kRoletaStop);
  const Vec2 tamanho = L::Size(L::kRoletaStop);
  auto sprite = engine::Resources::LoadSprite("Game/parar");
  auto* b = o->AddComponent<engine::Button>(tamanho);
  b->SetSprite(sprite);
  if (auto* img = b->image()) {
    img->size = tamanho;
    img->sortingLayer = 15;
  }
  b->layer = 10;
  b->onClick.AddListener([script] { script->Parar(); });
  // The picture carries the label; without it, a text says it.
  if (!sprite || sprite->missing) Texto(scene, "lblParar", {0, 0}, "PARAR", 30, kCreme, tamanho, o);
  if (KeyboardCabinet()) Janela(scene, "teclaParar", L::kRoletaKeyHint, "TECLA B", 0.75f, kCreme);
  return b;
}

// Sounds follow the wheel: a ratchet tick per sector, a shimmer at the stop, coins on the count-up.
void Sons(Scene& scene, RoletaScript* script, ContadorPremio* contador) {
  GameObject* o = scene.CreateObject("sndRoleta");
  auto* catraca = o->AddComponent<engine::AudioSource>(sons_bonus::Catraca());
  catraca->volume = 0.5f;
  auto* parada = o->AddComponent<engine::AudioSource>(sons_bonus::Receita("bonus"));
  script->OnSetor.AddListener([catraca] { catraca->Play(); });
  script->OnStop.AddListener([parada] { parada->Play(); });
  contador->som = o->AddComponent<engine::AudioSource>();
  contador->tick = sons_bonus::Receita("coin_tick");
}

void Build(Scene& scene) {
  GameObject* fundo = Fundo(scene);
  GameObject* cam = scene.CreateObject(RoletaScript::kObjeto);
  auto* script = cam->AddComponent<RoletaScript>();
  script->roleta = Roda(scene);

  GameObject* premio = Janela(scene, "txtPremio", L::kRoletaPrizeText, "0", 0.68f, kOuro);
  script->txtPremio = premio->GetComponent<engine::Text>();
  auto* contador = premio->AddComponent<ContadorPremio>();
  script->contador = contador;

  GameObject* mult = Janela(scene, "someDifferentName", L::kRoletaMultiplierText, "", 0.72f, kOuro);
  script->someDifferentName = mult->GetComponent<engine::Text>();

  engine::Button* parar = Parar(scene, script);
  // Once the wheel stops, the stop control has done its part: it dims.
  script->OnStop.AddListener([parar] {
    if (auto* img = parar->image()) img->color = kApagado;
  });
  Sons(scene, script, contador);
  // The tournament's score hook counts the multiplier shown at the stop.
  auto* pontos = cam->AddComponent<DadosRoleta>();
  pontos->textPremio = script->someDifferentName;
  script->OnStop.AddListener([pontos] { pontos->GetPremio("roleta"); });

  auto* tema = fundo->AddComponent<Skin::RoletaChanger>();
  tema->background = fundo->GetComponent<engine::SpriteRenderer>();
  tema->roleta.push_back(script->roleta->GetComponent<engine::SpriteRenderer>());
  tema->stop = parar;
}

}  // namespace

// Registers the builder of the scene "roleta".
void RegisterRoletaScene() { engine::SceneManager::Register("roleta", Build); }

}  // namespace scenes
