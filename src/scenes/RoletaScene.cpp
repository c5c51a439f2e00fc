// The roulette bonus screen "roleta", loaded over the game scene: a wheel of 24 numbered sectors
// of 15 degrees turns under a pointer at the top until the player taps "Parar" (or presses B); it
// then stops on the drawn sector, whose number multiplies the round's prize. The wheel turns
// clockwise; the sector of multiplier k + 1 lies 15 × k degrees counter-clockwise from the top of
// the picture, so a wheel turned by 15 × k degrees shows it under the pointer.
#include <cmath>
#include <string>

#include "bonus/common/ContadorPremio.h"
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
#include "Skin/RoletaChanger.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;

// Layout of the 800 x 600 screen.
constexpr Vec2 kCentro{400, 300};      // centre of the wheel
constexpr float kDiametro = 420;       // drawn size of the wheel
constexpr float kRaioNumeros = 175;    // radius of the sector numbers drawn without wheel art
constexpr int kTextLayer = 20 * engine::SpriteRenderer::kOrdersPerLayer;
const Color kOuro = Color::Hex(0xFFD54A);
const Color kCreme = Color::Hex(0xFFF3D6);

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
    const Vec2 at{kRaioNumeros * std::sin(rad), -kRaioNumeros * std::cos(rad)};
    GameObject* n = Texto(scene, "setor_" + std::to_string(k + 1), at, std::to_string(k + 1), 24,
                          k % 2 ? kCreme : kOuro, {50, 30}, roda);
    n->transform.localRotation = graus;
  }
}

GameObject* Roda(Scene& scene) {
  GameObject* roda = scene.CreateObject("roleta");
  roda->transform.localPosition = kCentro;
  auto sprite = engine::Resources::LoadSprite("Game/roleta");
  auto* r = roda->AddComponent<engine::SpriteRenderer>(sprite);
  r->size = {kDiametro, kDiametro};
  r->sortingLayer = 5;
  roda->AddComponent<RoletaCtrl>();
  if (!sprite || sprite->missing) Numeros(scene, roda);
  Texto(scene, "ponteiro", {kCentro.x, kCentro.y - kDiametro / 2 - 12}, "▼", 48, kOuro, {60, 60});
  return roda;
}

engine::Button* Parar(Scene& scene, RoletaScript* script) {
  GameObject* o = scene.CreateObject("Parar");
  o->transform.localPosition = {400, 555};
  auto sprite = engine::Resources::LoadSprite("Game/parar");
  auto* b = o->AddComponent<engine::Button>(Vec2{200, 64});
  b->SetSprite(sprite);
  if (auto* img = b->image()) {
    img->size = {200, 64};
    img->sortingLayer = 15;
  }
  b->layer = 10;
  b->onClick.AddListener([script] { script->Parar(); });
  if (!sprite || sprite->missing) Texto(scene, "lblParar", {0, 0}, "PARAR", 30, kCreme, {200, 64}, o);
  Texto(scene, "teclaParar", {560, 555}, "tecla B", 18, kCreme, {100, 30});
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
  Texto(scene, "titulo", {400, 32}, "ROLETA", 36, kOuro, {400, 50});

  Texto(scene, "lblPremio", {100, 250}, "PRÊMIO", 24, kCreme, {180, 30});
  GameObject* premio = Texto(scene, "txtPremio", {100, 300}, "0", 40, kOuro, {190, 50});
  script->txtPremio = premio->GetComponent<engine::Text>();
  auto* contador = premio->AddComponent<ContadorPremio>();
  script->contador = contador;

  Texto(scene, "lblMultiplicador", {700, 250}, "MULTIPLICA", 22, kCreme, {180, 30});
  GameObject* mult = Texto(scene, "someDifferentName", {700, 305}, "", 56, kOuro, {180, 70});
  script->someDifferentName = mult->GetComponent<engine::Text>();

  engine::Button* parar = Parar(scene, script);
  Sons(scene, script, contador);

  auto* tema = fundo->AddComponent<Skin::RoletaChanger>();
  tema->background = fundo->GetComponent<engine::SpriteRenderer>();
  tema->roleta.push_back(script->roleta->GetComponent<engine::SpriteRenderer>());
  tema->stop = parar;
}

}  // namespace

// Registers the builder of the scene "roleta".
void RegisterRoletaScene() { engine::SceneManager::Register("roleta", Build); }

}  // namespace scenes
