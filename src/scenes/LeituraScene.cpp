// The readings screen "leitura", loaded over the game scene by the operator key (F2) or the long
// press on the logo: the seven figures of the meters with their captions, the audit line, the
// statistics panel and the buttons of the operator menu. Every object is tagged "leitura".
#include "operator_menu/MenuScreens.h"
#include "operator_menu/ScriptLeitura.h"
#include "operator_menu/StatisticsUIslot.h"
#include "platform/Scene.h"
#include "scenes/OperatorScreenParts.h"

namespace scenes {

namespace {

using namespace operator_parts;
using operator_menu::ScriptLeitura;

// The seven figures: caption and object name, top to bottom.
struct Linha {
  const char* rotulo;
  const char* nome;
};
constexpr Linha kLinhas[] = {
    {"ENTRADAS", "Text_Entradas"},        {"SAÍDAS", "Text_Saidas"},
    {"APOSTAS", "Text_Apostas"},          {"PRÊMIOS", "Text_Premios"},
    {"BALANÇO", "Text_Balanco"},          {"% PAGAMENTOS", "Text_PerPagamentos"},
    {"% PRÊMIOS", "Text_PerPremios"},
};

void Estatisticas(const Tela& t) {
  auto* panel = Objeto(t, nullptr, "Estatisticas", {400, 418})->AddComponent<operator_menu::StatisticsUIslot>();
  engine::Text** texts[] = {&panel->gainText, &panel->spentText, &panel->rateText, &panel->luckModeText};
  const char* names[] = {"gainText", "spentText", "rateText", "luckModeText"};
  for (int i = 0; i < 4; ++i)
    *texts[i] = Rotulo(t, panel->gameObject(), names[i], {-285.0f + 190.0f * i, 0}, "", 14, kApagado, {186, 22});
}

void Botoes(const Tela& t, ScriptLeitura* s) {
  const engine::Vec2 size{176, 44};
  Botao(t, nullptr, "AbreEntradas", {112, 490}, size, "ENTRADAS (Y)", [s] { s->AbreEntradas(); });
  Botao(t, nullptr, "AbreSaidas", {304, 490}, size, "SAÍDAS (N)", [s] { s->AbreSaidas(); });
  Botao(t, nullptr, "AbreJogadas", {496, 490}, size, "JOGADAS (J)", [s] { s->AbreJogadas(); });
  Botao(t, nullptr, "EnviaLog", {688, 490}, size, "ENVIAR LOG (L)", [s] { s->EnviaLog(); });
  Botao(t, nullptr, "AbreParametros", {112, 548}, size, "PARÂMETROS (P)", [s] { s->AbreParametros(); });
  Botao(t, nullptr, "ZeraSistema", {304, 548}, size, "ZERAR SISTEMA (Z)", [s] { s->ZeraSistema(); });
  Botao(t, nullptr, "Sai", {688, 548}, size, "VOLTAR (B)", [s] { s->Sai(); });
}

void BuildLeitura(engine::Scene& scene) {
  const Tela t{scene, operator_menu::kTagLeitura};
  auto* script = Moldura(t, "Leitura", "LEITURAS DA MÁQUINA")->AddComponent<ScriptLeitura>();
  float y = 102;
  for (const Linha& l : kLinhas) {
    Rotulo(t, nullptr, std::string("Rotulo_") + l.nome, {210, y}, l.rotulo, 20, kApagado, {300, 32},
           engine::TextAlign::MiddleLeft);
    Rotulo(t, nullptr, l.nome, {520, y}, "", 22, kTinta, {420, 32}, engine::TextAlign::MiddleRight);
    y += 38;
  }
  Rotulo(t, nullptr, "TextAuditoria", {400, 378}, "", 16, kTinta, {760, 26});
  Estatisticas(t);
  Rotulo(t, nullptr, "TextAviso", {400, 448}, "", 15, kApagado, {760, 24});
  Botoes(t, script);
}

}  // namespace

// Registers the builder of the scene "leitura".
void RegisterLeituraScene() { engine::SceneManager::Register(operator_menu::kSceneLeitura, BuildLeitura); }

}  // namespace scenes
