// Builder of the pay-table scene "tabela", loaded additively over the game scene: the object
// "Tabela" with the page picture, the pages' animator and the controller, the contents of the
// three pages (symbols and multipliers built from the pay table of the evaluation), and the
// close and menu controls. Every object lives under "Tabela", tagged "tabela".
#include <string>

#include "bonus/tabela/PaginaAtiva.h"
#include "bonus/tabela/TabelaPaginas.h"
#include "bonus/tabela/TabelaScript.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "scenes/BonusScreenParts.h"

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

const engine::Color kOuro = engine::Color::Hex(0xffd34d);
const engine::Color kBranco = engine::Color::Hex(0xf4f0ff);
const engine::Color kBrasa = engine::Color::Hex(0xff7a3d);

// Where the symbols of a page go: a grid of blocks in a band of the screen.
struct Grade {
  int colunas;
  int linhas;
  float topo;
  float altura;
  float icone;  // side of the symbol picture
  int copias;   // pictures stacked per symbol: 1 for a line, 3 for a full reel
};
constexpr Grade kGrades[TabelaScript::kPaginas] = {
    {1, 4, 105, 400, 80, 1}, {2, 3, 105, 400, 64, 1}, {2, 5, 105, 375, 23, 3}};
constexpr float kMargem = 30;
constexpr float kLinhaAltura = 21;

GameObject* Objeto(engine::Scene& scene, GameObject* pai, const std::string& nome, Vec2 pos) {
  return ScreenObject(scene, pai, nome, pos, TabelaScript::kTag);
}

engine::Text* Texto(engine::Scene& scene, GameObject* pai, const std::string& nome, Vec2 pos,
                    const std::string& texto, float tamanho, engine::Color cor, Vec2 caixa,
                    engine::TextAlign alinha = engine::TextAlign::MiddleCenter) {
  return ScreenText(scene, pai, nome, pos, texto, {tamanho, cor, caixa, kCamadaTexto, alinha},
                    TabelaScript::kTag);
}

// The picture of symbol index k as the reels show it in the middle row, or a placeholder.
engine::SpritePtr Icone(int k) {
  const auto folha = engine::Resources::LoadSheet("Game/slots");
  const size_t i = static_cast<size_t>(5 * k + 1);
  if (i < folha.size() && folha[i]) return folha[i];
  auto s = std::make_shared<engine::Sprite>();
  s->name = "slot_" + std::to_string(k);
  s->path = "Game/slots";
  s->width = s->height = 100;
  s->missing = true;
  return s;
}

// The symbol's picture, once or stacked as a full reel, centred on the left of its block.
void Icones(engine::Scene& scene, GameObject* pagina, const std::string& id, int simbolo,
            Vec2 centro, const Grade& g) {
  for (int c = 0; c < g.copias; ++c) {
    const std::string nome = "simbolo_" + id + (c ? "_" + std::to_string(c) : "");
    const float y = centro.y + g.icone * (c - (g.copias - 1) / 2.0f);
    auto* r = Objeto(scene, pagina, nome, {centro.x, y})->AddComponent<engine::SpriteRenderer>(Icone(simbolo));
    r->size = {g.icone, g.icone};
    r->sortingLayer = kCamada;
    r->sortingOrder = 10;
  }
}

// One symbol's block: its picture, then one row per rule (what must agree, what it gives).
void Bloco(engine::Scene& scene, GameObject* pagina, int p, int k, const TabelaSimbolo& s,
           Vec2 canto, Vec2 tamanho) {
  const Grade& g = kGrades[p];
  const float icone = g.icone;
  const std::string id = std::to_string(p) + "_" + std::to_string(k);
  Icones(scene, pagina, id, s.simbolo, {canto.x + icone / 2 + 4, canto.y + tamanho.y / 2}, g);
  const float x0 = canto.x + icone + 14;
  const float largura = tamanho.x - icone - 18;
  const float y0 = canto.y + tamanho.y / 2 - kLinhaAltura * (s.linhas.size() - 1) / 2.0f;
  for (size_t j = 0; j < s.linhas.size(); ++j) {
    const TabelaLinha& l = s.linhas[j];
    const std::string lid = id + "_" + std::to_string(j);
    const Vec2 centro{x0 + largura / 2, y0 + kLinhaAltura * j};
    const bool acumulado = l.jackpot != slotmath::Jackpot::None;
    Texto(scene, pagina, "regra_" + lid, centro, l.regra, 14, kBranco, {largura, kLinhaAltura},
          engine::TextAlign::MiddleLeft);
    Texto(scene, pagina, "premio_" + lid, centro, l.premio, 15, acumulado ? kBrasa : kOuro,
          {largura, kLinhaAltura}, engine::TextAlign::MiddleRight);
  }
}

void Pagina(engine::Scene& scene, GameObject* raiz, engine::Animator* animador, int p,
            const TabelaPagina& dados) {
  GameObject* pagina = Objeto(scene, raiz, "pagina_" + std::to_string(p), {0, 0});
  pagina->AddComponent<PaginaAtiva>(p, animador);
  Texto(scene, pagina, "titulo_" + std::to_string(p), {400, 62}, dados.titulo, 32, kOuro, {700, 44});
  const Grade& g = kGrades[p];
  const Vec2 bloco{(800 - 2 * kMargem) / g.colunas, g.altura / g.linhas};
  for (size_t k = 0; k < dados.simbolos.size(); ++k) {
    const int col = static_cast<int>(k) / g.linhas, lin = static_cast<int>(k) % g.linhas;
    const Vec2 canto{kMargem + bloco.x * col, g.topo + bloco.y * lin};
    Bloco(scene, pagina, p, static_cast<int>(k), dados.simbolos[k], canto, bloco);
  }
  for (size_t n = 0; n < dados.notas.size(); ++n)
    Texto(scene, pagina, "nota_" + std::to_string(p) + "_" + std::to_string(n),
          {400, 495 + 19.0f * n}, dados.notas[n], 15, kBranco, {740, 20});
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

void Botao(engine::Scene& scene, GameObject* raiz, const char* nome, const char* rotulo, Vec2 pos,
           std::function<void()> acao) {
  GameObject* o = Objeto(scene, raiz, nome, pos);
  auto* fundo = o->AddComponent<engine::SpriteRenderer>(engine::Resources::LoadSprite("Game/voltar"));
  fundo->size = {130, 44};
  fundo->sortingLayer = kCamada;
  fundo->sortingOrder = 20;
  auto* b = o->AddComponent<engine::Button>(Vec2{130, 44});
  b->layer = kCamada + 1;
  b->onClick.AddListener(std::move(acao));
  Texto(scene, o, std::string(nome) + "_texto", {0, 0}, rotulo, 18, kBranco, {130, 36});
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
  Botao(scene, conteudo, "menu", "MENU", {90, 568}, [script] { script->menu(); });
  Botao(scene, conteudo, "Sai", "VOLTAR", {710, 568}, [script] { script->Sai(); });
}

}  // namespace

// Registers the builder of the scene "tabela".
void RegisterTabelaScene() { engine::SceneManager::Register("tabela", BuildTabela); }

}  // namespace scenes
