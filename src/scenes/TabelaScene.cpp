// Builder of the pay-table scene "tabela", loaded additively over the game scene: the object
// "Tabela" with the page picture, the pages' animator and the controller, the contents of the
// three pages (the rules and multipliers built from the pay table of the evaluation), and the
// close and menu controls. The page pictures carry the symbols on their cards; the rules are
// written into the cards' text areas (Skin/ScreenLayout.h). Every object lives under "Tabela",
// tagged "tabela".
#include <algorithm>
#include <string>

#include "bonus/tabela/PaginaAtiva.h"
#include "bonus/tabela/TabelaPaginas.h"
#include "bonus/tabela/TabelaScript.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "scenes/BonusScreenParts.h"
#include "Skin/ScreenLayout.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vec2;

// Above the game and the double-up.
constexpr int kCamada = 20;
constexpr int kCamadaTexto = engine::SpriteRenderer::kOrdersPerLayer * kCamada + 50;

// Pictures of the pages, in page order, and the names of the animator's states.
constexpr const char* kPaginasArte[TabelaScript::kPaginas] = {"Game/tabela1", "Game/tabela2",
                                                              "Game/tabela3x"};
constexpr const char* kEstados[TabelaScript::kPaginas] = {"tabela1", "tabela2", "tabela3x"};

namespace L = Skin::layout;

const engine::Color kOuro = engine::Color::Hex(0xffd34d);
const engine::Color kBranco = engine::Color::Hex(0xf4f0ff);
const engine::Color kBrasa = engine::Color::Hex(0xff8a4d);

// Font size of the rules on each page (the cards of page 1 are the narrowest).
constexpr float kFonteRegra[TabelaScript::kPaginas] = {17, 13, 16};
// Font size of the notes of the last page.
constexpr float kFonteNota = 13;
// Room left between a card's text and its edges (pixels).
constexpr float kRecuo = 8;

GameObject* Objeto(engine::Scene& scene, GameObject* pai, const std::string& nome, Vec2 pos) {
  return ScreenObject(scene, pai, nome, pos, TabelaScript::kTag);
}

engine::Text* Texto(engine::Scene& scene, GameObject* pai, const std::string& nome, Vec2 pos,
                    const std::string& texto, float tamanho, engine::Color cor, Vec2 caixa,
                    engine::TextAlign alinha = engine::TextAlign::MiddleCenter) {
  return ScreenText(scene, pai, nome, pos, texto, {tamanho, cor, caixa, kCamadaTexto, alinha},
                    TabelaScript::kTag);
}

// One symbol's card: one row per rule in the card's text area, what must agree on the left and
// what it gives on the right.
void Bloco(engine::Scene& scene, GameObject* pagina, int p, int k, const TabelaSimbolo& s) {
  const engine::Rect& area = L::kTabelaCardText[p][k];
  const std::string id = std::to_string(p) + "_" + std::to_string(k);
  const float linha = area.h / static_cast<float>(std::max<size_t>(L::kTabelaLinesPerCard[p], s.linhas.size()));
  const float largura = area.w - 2 * kRecuo;
  const engine::Vec2 meio = L::Center(area);
  const float y0 = meio.y - linha * (static_cast<float>(s.linhas.size()) - 1) / 2;
  for (size_t j = 0; j < s.linhas.size(); ++j) {
    const TabelaLinha& l = s.linhas[j];
    const std::string lid = id + "_" + std::to_string(j);
    const Vec2 centro{meio.x, y0 + linha * static_cast<float>(j)};
    const bool acumulado = l.jackpot != slotmath::Jackpot::None;
    Texto(scene, pagina, "regra_" + lid, centro, l.regra, kFonteRegra[p], kBranco, {largura, linha},
          engine::TextAlign::MiddleLeft);
    Texto(scene, pagina, "premio_" + lid, centro, l.premio, kFonteRegra[p], acumulado ? kBrasa : kOuro,
          {largura, linha}, engine::TextAlign::MiddleRight);
  }
}

void Pagina(engine::Scene& scene, GameObject* raiz, engine::Animator* animador, int p,
            const TabelaPagina& dados) {
  GameObject* pagina = Objeto(scene, raiz, "pagina_" + std::to_string(p), {0, 0});
  pagina->AddComponent<PaginaAtiva>(p, animador);
  const engine::Rect& titulo = L::kTabelaTitle;
  Texto(scene, pagina, "titulo_" + std::to_string(p), L::Center(titulo), dados.titulo, titulo.h * 0.62f, kOuro,
        L::Size(titulo));
  const size_t cartoes = std::min(dados.simbolos.size(), L::kTabelaCardText[p].size());
  for (size_t k = 0; k < cartoes; ++k) Bloco(scene, pagina, p, static_cast<int>(k), dados.simbolos[k]);
  // The notes, one line each, in the notes window of the last page.
  const engine::Rect& notas = L::kTabelaNotes;
  const float linha = notas.h / static_cast<float>(std::max<size_t>(dados.notas.size(), 1));
  for (size_t n = 0; n < dados.notas.size(); ++n)
    Texto(scene, pagina, "nota_" + std::to_string(p) + "_" + std::to_string(n),
          {L::Center(notas).x, notas.y + linha * (static_cast<float>(n) + 0.5f)}, dados.notas[n], kFonteNota, kBranco,
          {notas.w - 2 * kRecuo, linha});
}

// The page picture and the animator whose "state" 0, 1, 2 shows page 1, 2, 3.
engine::Animator* Paginas(GameObject* raiz) {
  auto* r = raiz->AddComponent<engine::SpriteRenderer>(engine::Resources::LoadSprite(kPaginasArte[0]));
  r->size = {800, 600};
  r->sortingLayer = kCamada;
  auto* a = raiz->AddComponent<engine::Animator>();
  using Mode = engine::AnimatorCondition::Mode;
  for (int p = 0; p < TabelaScript::kPaginas; ++p) {
    a->AddState({kEstados[p], {engine::Resources::LoadSprite(kPaginasArte[p])}});
    a->AddTransition({"", kEstados[p], {{TabelaScript::kParametro, Mode::Equals, p}}});
  }
  return a;
}

// A control named after its operation, showing its picture (which carries its label).
void Botao(engine::Scene& scene, GameObject* raiz, const char* nome, const char* figura, const engine::Rect& lugar,
           std::function<void()> acao) {
  GameObject* o = Objeto(scene, raiz, nome, L::Center(lugar));
  auto* fundo = o->AddComponent<engine::SpriteRenderer>(engine::Resources::LoadSprite(figura));
  fundo->size = L::Size(lugar);
  fundo->sortingLayer = kCamada;
  fundo->sortingOrder = 20;
  auto* b = o->AddComponent<engine::Button>(L::Size(lugar));
  b->layer = kCamada + 1;
  b->onClick.AddListener(std::move(acao));
}

void BuildTabela(engine::Scene& scene) {
  GameObject* raiz = Objeto(scene, nullptr, "Tabela", {400, 300});
  engine::Animator* animador = Paginas(raiz);
  auto* script = raiz->AddComponent<TabelaScript>();
  // Taps anywhere on the screen stay on it (they turn the page) and reach nothing of the game.
  raiz->AddComponent<engine::Button>(Vec2{800, 600})->layer = kCamada;
  GameObject* conteudo = Objeto(scene, nullptr, "TabelaConteudo", {0, 0});
  const auto paginas = TabelaPaginas::Monta();
  for (int p = 0; p < TabelaScript::kPaginas; ++p) Pagina(scene, conteudo, animador, p, paginas[p]);
  Botao(scene, conteudo, "menu", "Game/menu", L::kTabelaMenu, [script] { script->menu(); });
  Botao(scene, conteudo, "Sai", "Game/voltar", L::kTabelaBack, [script] { script->Sai(); });
}

}  // namespace

// Registers the builder of the scene "tabela".
void RegisterTabelaScene() { engine::SceneManager::Register("tabela", BuildTabela); }

}  // namespace scenes
