// The dice bonus screen "dados", loaded over the game scene: five dice on a table; the player taps
// one (or presses Y, J, H, M, N), it drops under gravity, tumbling, and lands on the face that
// multiplies the round's prize. Real 2D physics: each die is a dynamic body that floats (gravity
// scale 0) until it is chosen; the table top is a static body; the die bounces a little when it
// lands, and only its first contact counts. Everything stands where the background picture
// "Game/telab3" expects it (Skin/ScreenLayout.h); the picture carries the title, the hints and
// the caption of the prize window.
#include <string>

#include "Skin/DadosChanger.h"
#include "Skin/ScreenLayout.h"
#include "bonus/common/ContadorPremio.h"
#include "bonus/common/DadosRoleta.h"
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

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;

namespace L = Skin::layout;
constexpr int kCamadaDados = 10;       // sorting layer of the dice
const char* const kTeclas[ScriptDados::kDados] = {"Y", "J", "H", "M", "N"};
const Color kOuro = Color::Hex(0xFFD54A);
const Color kCreme = Color::Hex(0xFFF3D6);
// The dice not chosen, once the choice is made.
const Color kApagado = Color::Hex(0x7d7488);

// Where die i floats before the pick, and its side.
Vec2 Repouso(int i) { return L::Center(L::kDiceStart[i]); }
float Lado() { return L::kDiceStart[0].w; }

GameObject* Texto(Scene& scene, const std::string& name, Vec2 at, const std::string& text, float size,
                  Color color, Vec2 box = {360, 50}) {
  const int layer = 20 * engine::SpriteRenderer::kOrdersPerLayer;
  return ScreenText(scene, nullptr, name, at, text, {size, color, box, layer})->gameObject();
}

GameObject* Fundo(Scene& scene) { return ScreenBackground(scene, "Game/telab3", 0, -100); }

void Mesa(Scene& scene) {
  GameObject* mesa = scene.CreateObject("mesa");
  mesa->transform.localPosition = {400, L::kDiceFloorY + 20};
  mesa->AddComponent<engine::BoxCollider2D>(Vec2{800, 40});
}

GameObject* Dado(Scene& scene, int i, const dado_animacoes::Quadros& quadros, bool semArte) {
  GameObject* o = scene.CreateObject(ScriptDados::kPrefixoDado + std::to_string(i + 1));
  o->tag = ScriptDados::kTagDado;
  o->transform.localPosition = Repouso(i);
  const float lado = Lado();
  auto* r = o->AddComponent<engine::SpriteRenderer>(quadros.faces[i] ? quadros.faces[i]
                                                                     : engine::Resources::LoadSprite("Game/dado"));
  r->size = {lado, lado};
  r->sortingLayer = kCamadaDados;
  dado_animacoes::Monta(*o->AddComponent<engine::Animator>(), quadros);
  auto* num = o->AddComponent<DadosNum>();
  auto* body = o->AddComponent<engine::Rigidbody2D>();
  body->gravityScale = 0;
  body->freezeRotation = true;
  auto* box = o->AddComponent<engine::BoxCollider2D>(Vec2{lado, lado});
  box->bounciness = 0.35f;
  box->pointerOrder = 5;
  o->AddComponent<DadoCollide>()->indice = i;
  if (semArte) {
    GameObject* n = scene.CreateObject("num", o);
    auto* t = n->AddComponent<engine::Text>("?");
    t->fontSize = 48;
    t->color = Color::Hex(0x3A1A4A);
    t->size = {lado, lado};
    t->layer = (kCamadaDados + 1) * engine::SpriteRenderer::kOrdersPerLayer;
    num->rotulo = t;
  }
  return o;
}

// The touch control of die i: a tap area over the die at rest, named after its operation; on the
// keyboard cabinet the die's key under its ring.
void Controle(Scene& scene, ScriptDados* script, int i, bool teclado) {
  GameObject* o = scene.CreateObject("abreDado_" + std::to_string(i));
  o->transform.localPosition = Repouso(i);
  auto* b = o->AddComponent<engine::Button>(Vec2{Lado() + 20, Lado() + 20});
  b->layer = 10;
  b->onClick.AddListener([script, i] { script->abreDado(i); });
  if (!teclado) return;
  const engine::Rect& r = L::kDiceKeys[i];
  Texto(scene, "tecla_" + std::to_string(i), L::Center(r), kTeclas[i], r.h * 0.8f, kCreme, L::Size(r));
}

engine::AudioSource* Som(Scene& scene, const std::string& name, engine::AudioClipPtr clip) {
  GameObject* o = scene.CreateObject(name);
  return o->AddComponent<engine::AudioSource>(std::move(clip));
}

// Sounds and the multiplier pop-up over the fallen die follow the game's events.
void Efeitos(Scene& scene, ScriptDados* script) {
  auto* rolar = Som(scene, "sndRolar", sons_bonus::Chocalho());
  auto* pousar = Som(scene, "sndPousar", sons_bonus::Receita("reel_stop"));
  auto* premio = Som(scene, "sndPremio", sons_bonus::Receita("double_win"));
  const engine::Rect& r = L::kDiceResult;
  GameObject* mult = Texto(scene, "txtMultiplicador", L::Center(r), "", r.h * 0.85f, kOuro, L::Size(r));
  auto* multText = mult->GetComponent<engine::Text>();
  script->OnEscolheu.AddListener([script, rolar](int escolhido) {
    rolar->Play();
    for (int i = 0; i < ScriptDados::kDados; ++i) {
      auto* r = i != escolhido && script->dados[i] ? script->dados[i]->GetComponent<engine::SpriteRenderer>() : nullptr;
      if (r) r->color = kApagado;
    }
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
  GameObject* cam = scene.CreateObject(ScriptDados::kObjeto);
  auto* script = cam->AddComponent<ScriptDados>();

  const auto sheet = engine::Resources::LoadSheet("Game/dado");
  const auto quadros = dado_animacoes::Separa(sheet);
  const bool teclado = KeyboardCabinet();
  for (int i = 0; i < ScriptDados::kDados; ++i) {
    GameObject* dado = Dado(scene, i, quadros, sheet.empty());
    tema->items.push_back(dado->GetComponent<engine::SpriteRenderer>());
    Controle(scene, script, i, teclado);
  }

  const engine::Rect& janela = L::kDicePrizeText;
  GameObject* premio = Texto(scene, "txtPremio", L::Center(janela), "0", janela.h * 0.68f, kOuro, L::Size(janela));
  script->txtPremio = premio->GetComponent<engine::Text>();
  auto* contador = premio->AddComponent<ContadorPremio>();
  contador->som = premio->AddComponent<engine::AudioSource>();
  contador->tick = sons_bonus::Receita("coin_tick");
  script->contador = contador;
  Efeitos(scene, script);
  // The tournament's score hook counts the face the chosen die landed on (a hidden text).
  auto* pontos = cam->AddComponent<DadosRoleta>();
  pontos->textPremio = Texto(scene, "txtPontosDado", {0, 0}, "", 10, kOuro, {10, 10})->GetComponent<engine::Text>();
  pontos->textPremio->gameObject()->SetActive(false);
  script->onCollide.AddListener([script, pontos] {
    pontos->textPremio->text = std::to_string(script->nsorte + 1);
    pontos->GetPremio("dados");
  });
}

}  // namespace

// Registers the builder of the scene "dados".
void RegisterDadosScene() { engine::SceneManager::Register("dados", Build); }

}  // namespace scenes
