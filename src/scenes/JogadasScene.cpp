// The game recall "jogadas", loaded over the readings screen: the 5 × 3 cells of a recorded round
// on a dark reel window, the figures beside them and the buttons of its keys. Every object is
// tagged "jogadas".
#include <string>

#include "operator_menu/MenuScreens.h"
#include "operator_menu/ScriptJogadas.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "scenes/OperatorScreenParts.h"

namespace scenes {

namespace {

using namespace operator_parts;
using operator_menu::ScriptJogadas;

// The reel window: cell (0, 0) centred here, cells of this size.
constexpr engine::Vec2 kOrigem{62, 152};
constexpr engine::Vec2 kCelula{80, 84};

void Celulas(const Tela& t, ScriptJogadas* s) {
  const engine::Vec2 passo{kCelula.x + 4, kCelula.y + 4};
  Fundo(t, nullptr, "Rolos", {kOrigem.x + passo.x * 2, kOrigem.y + passo.y}, {passo.x * 5 + 12, passo.y * 3 + 12},
        kFaixa, false, 5);
  for (int reel = 0; reel < 5; ++reel)
    for (int row = 0; row < 3; ++row) {
      const engine::Vec2 pos{kOrigem.x + passo.x * reel, kOrigem.y + passo.y * row};
      const std::string n = std::to_string(reel) + "_" + std::to_string(row);
      Fundo(t, nullptr, "Fundo_" + n, pos, kCelula, kClaro, false, 6);
      auto* r = Objeto(t, nullptr, "Celula_" + n, pos)->AddComponent<engine::SpriteRenderer>();
      r->size = kCelula;
      r->sortingLayer = t.layer / engine::SpriteRenderer::kOrdersPerLayer;
      r->sortingOrder = 10;
    }
  s->origem = kOrigem;
  s->passo = passo;
  s->layer = t.layer + 40;
}

void BuildJogadas(engine::Scene& scene) {
  const Tela t{scene, operator_menu::kTagJogadas};
  auto* s = Moldura(t, "Jogadas", "ÚLTIMAS JOGADAS")->AddComponent<ScriptJogadas>();
  Celulas(t, s);
  Rotulo(t, nullptr, "JogadaRodada", {400, 88}, "", 18, kTinta, {760, 24});
  const char* figuras[] = {"JogadaData", "JogadaAposta", "JogadaLinhas", "JogadaAcumulado", "JogadaBonus", "JogadaDobra",
                           "JogadaPremio", "JogadaCredito"};
  float y = 128;
  for (const char* name : figuras) {
    engine::Text* text = Rotulo(t, nullptr, name, {626, y}, "", 14, kTinta, {316, 34}, engine::TextAlign::MiddleLeft);
    text->wrap = true;
    y += 40;
  }
  const engine::Vec2 size{220, 46};
  Botao(t, nullptr, "Anterior", {140, 548}, size, "MAIS NOVA (Y)", [s] { s->Anterior(); });
  Botao(t, nullptr, "Proxima", {400, 548}, size, "MAIS ANTIGA (N)", [s] { s->Proxima(); });
  Botao(t, nullptr, "Sai", {660, 548}, size, "VOLTAR (B)", [s] { s->Sai(); });
}

}  // namespace

// Registers the builder of the scene "jogadas".
void RegisterJogadasScene() { engine::SceneManager::Register(operator_menu::kSceneJogadas, BuildJogadas); }

}  // namespace scenes
