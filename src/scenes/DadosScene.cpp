// The dice bonus screen "dados", loaded over the game scene: five dice on a table; the player taps
// one (or presses Y, J, H, M, N), it drops under gravity, tumbling, and lands on the face that
// multiplies the round's prize. Real 2D physics: each die is a dynamic body that floats (gravity
// scale 0) until it is chosen; the table top is a static body; the die bounces a little when it
// lands, and only its first contact counts.
#include <string>

#include "bonus/common/ContadorPremio.h"
#include "bonus/dados/DadoAnimacoes.h"
#include "bonus/dados/DadoCollide.h"
#include "bonus/dados/DadosNum.h"
#include "bonus/dados/ScriptDados.h"
#include "bonus/dados/SonsBonus.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Collider2D.h"
#include "platform/Resources.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"
#include "scenes/BonusScreenParts.h"
#include "Skin/DadosChanger.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;

// Layout of the 800 x 600 screen.
constexpr float kDadoY = 250;          // centre of the dice at rest
constexpr float kDadoX0 = 160;         // centre of the first die
constexpr float kDadoPasso = 120;      // distance between dice
constexpr float kDadoLado = 88;        // side of a die
constexpr float kMesaTopo = 470;       // table top the dice land on
constexpr int kCamadaDados = 10;       // sorting layer of the dice
const char* const kTeclas[ScriptDados::kDados] = {"Y", "J", "H", "M", "N"};
const Color kOuro = Color::Hex(0xFFD54A);
const Color kCreme = Color::Hex(0xFFF3D6);

GameObject* Texto(Scene& scene, const std::string& name, Vec2 at, const std::string& text, float size,
                  Color color, Vec2 box = {360, 50}) {
  const int layer = 20 * engine::SpriteRenderer::kOrdersPerLayer;
  return ScreenText(scene, nullptr, name, at, text, {size, color, box, layer})->gameObject();
}

GameObject* Fundo(Scene& scene) { return ScreenBackground(scene, "Game/telab3", 0, -100); }

void Mesa(Scene& scene) {
  GameObject* mesa = scene.CreateObject("mesa");
  mesa->transform.localPosition = {400, kMesaTopo + 20};
  mesa->AddComponent<engine::BoxCollider2D>(Vec2{800, 40});
}

GameObject* Dado(Scene& scene, int i, const dado_animacoes::Quadros& quadros, bool semArte) {
  GameObject* o = scene.CreateObject(ScriptDados::kPrefixoDado + std::to_string(i + 1));
  o->tag = ScriptDados::kTagDado;
  o->transform.localPosition = {kDadoX0 + kDadoPasso * i, kDadoY};
  auto* r = o->AddComponent<engine::SpriteRenderer>(quadros.faces[i] ? quadros.faces[i]
                                                                     : engine::Resources::LoadSprite("Game/dado"));
  r->size = {kDadoLado, kDadoLado};
  r->sortingLayer = kCamadaDados;
  dado_animacoes::Monta(*o->AddComponent<engine::Animator>(), quadros);
  auto* num = o->AddComponent<DadosNum>();
  auto* body = o->AddComponent<engine::Rigidbody2D>();
  body->gravityScale = 0;
  body->freezeRotation = true;
  auto* box = o->AddComponent<engine::BoxCollider2D>(Vec2{kDadoLado, kDadoLado});
  box->bounciness = 0.35f;
  box->pointerOrder = 5;
  o->AddComponent<DadoCollide>()->indice = i;
  if (semArte) {
    GameObject* n = scene.CreateObject("num", o);
    auto* t = n->AddComponent<engine::Text>("?");
    t->fontSize = 48;
    t->color = Color::Hex(0x3A1A4A);
    t->size = {kDadoLado, kDadoLado};
    t->layer = (kCamadaDados + 1) * engine::SpriteRenderer::kOrdersPerLayer;
    num->rotulo = t;
  }
  return o;
}

// The touch control of die i: a tap area over the die at rest, named after its operation.
void Controle(Scene& scene, ScriptDados* script, int i) {
  GameObject* o = scene.CreateObject("abreDado_" + std::to_string(i));
  o->transform.localPosition = {kDadoX0 + kDadoPasso * i, kDadoY};
  auto* b = o->AddComponent<engine::Button>(Vec2{kDadoLado + 20, kDadoLado + 20});
  b->layer = 10;
  b->onClick.AddListener([script, i] { script->abreDado(i); });
  Texto(scene, "tecla_" + std::to_string(i), {kDadoX0 + kDadoPasso * i, kDadoY - 75}, kTeclas[i], 22,
        kCreme, {60, 30});
}

engine::AudioSource* Som(Scene& scene, const std::string& name, engine::AudioClipPtr clip) {
  GameObject* o = scene.CreateObject(name);
  return o->AddComponent<engine::AudioSource>(std::move(clip));
}

// Sounds, the multiplier pop-up and the key hints follow the game's events.
void Efeitos(Scene& scene, ScriptDados* script, GameObject* dica) {
  auto* rolar = Som(scene, "sndRolar", sons_bonus::Chocalho());
  auto* pousar = Som(scene, "sndPousar", sons_bonus::Receita("reel_stop"));
  auto* premio = Som(scene, "sndPremio", sons_bonus::Receita("double_win"));
  GameObject* mult = Texto(scene, "txtMultiplicador", {400, 340}, "", 56, kOuro, {160, 70});
  auto* multText = mult->GetComponent<engine::Text>();
  script->OnEscolheu.AddListener([rolar, dica](int) {
    rolar->Play();
    if (dica) dica->SetActive(false);
  });
  script->onCollide.AddListener([script, rolar, pousar, mult, multText] {
    rolar->Stop();
    pousar->Play();
    if (script->escolhido >= 0 && script->dados[script->escolhido])
      mult->transform.localPosition.x = script->dados[script->escolhido]->transform.localPosition.x;
    multText->text = "x" + std::to_string(script->nsorte + 1);
  });
  script->OnRolo.AddListener([premio] { premio->Play(); });
}

void Build(Scene& scene) {
  GameObject* fundo = Fundo(scene);
  auto* tema = fundo->AddComponent<Skin::DadosChanger>();
  tema->background = fundo->GetComponent<engine::SpriteRenderer>();
  Mesa(scene);
  Texto(scene, "titulo", {400, 60}, "ESCOLHA UM DADO", 42, kOuro, {700, 60});
  GameObject* dica =
      Texto(scene, "dica", {400, 105}, "O dado cai e a face multiplica o prêmio", 20, kCreme, {700, 30});
  GameObject* cam = scene.CreateObject(ScriptDados::kObjeto);
  auto* script = cam->AddComponent<ScriptDados>();

  const auto sheet = engine::Resources::LoadSheet("Game/dado");
  const auto quadros = dado_animacoes::Separa(sheet);
  for (int i = 0; i < ScriptDados::kDados; ++i) {
    GameObject* dado = Dado(scene, i, quadros, sheet.empty());
    tema->items.push_back(dado->GetComponent<engine::SpriteRenderer>());
    Controle(scene, script, i);
  }

  Texto(scene, "lblPremio", {400, 515}, "PRÊMIO", 24, kCreme, {300, 30});
  GameObject* premio = Texto(scene, "txtPremio", {400, 560}, "0", 48, kOuro, {400, 60});
  script->txtPremio = premio->GetComponent<engine::Text>();
  auto* contador = premio->AddComponent<ContadorPremio>();
  contador->som = premio->AddComponent<engine::AudioSource>();
  contador->tick = sons_bonus::Receita("coin_tick");
  script->contador = contador;
  Efeitos(scene, script, dica);
}

}  // namespace

// Registers the builder of the scene "dados".
void RegisterDadosScene() { engine::SceneManager::Register("dados", Build); }

}  // namespace scenes
