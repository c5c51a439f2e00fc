// The parameters screen "parametros", opened over the game by a right password at the gate: the
// payout target and contribution sliders with their texts, the machine's code, the three pools'
// initial, current and highest values, the notice line and the buttons of its keys. Every object
// is tagged "parametros".
#include <string>

#include "operator_menu/MenuScreens.h"
#include "operator_menu/ScriptParametros.h"
#include "platform/Scene.h"
#include "scenes/OperatorScreenParts.h"

namespace scenes {

namespace {

using namespace operator_parts;
using operator_menu::ScriptParametros;

// Most characters of an amount.
constexpr int kDigitos = 14;

void Sliders(const Tela& t) {
  Rotulo(t, nullptr, "RotuloDificul", {150, 104}, "PAGAMENTO ALVO", 15, kApagado, {260, 24}, engine::TextAlign::MiddleLeft);
  Barra(t, nullptr, "slDificul", {440, 104}, {260, 24}, 0, 100, true);
  Rotulo(t, nullptr, "RotuloRet", {640, 90}, "RETENÇÃO", 13, kApagado, {140, 18});
  Rotulo(t, nullptr, "TextRet", {640, 112}, "", 20, kTinta, {140, 26});
  Rotulo(t, nullptr, "RotuloPer", {150, 156}, "CONTRIBUIÇÃO ACUMULADO", 15, kApagado, {260, 24},
         engine::TextAlign::MiddleLeft);
  Barra(t, nullptr, "sldPer", {440, 156}, {260, 24}, 0, 20, false);
  Rotulo(t, nullptr, "RotuloPerAcu", {640, 142}, "PERCENTUAL", 13, kApagado, {140, 18});
  Rotulo(t, nullptr, "TextPerAcu", {640, 164}, "", 20, kTinta, {140, 26});
  Rotulo(t, nullptr, "RotuloSigla", {150, 204}, "SIGLA DA MÁQUINA", 15, kApagado, {260, 24}, engine::TextAlign::MiddleLeft);
  Rotulo(t, nullptr, "TextSigla", {440, 204}, "", 20, kTinta, {300, 26});
}

void Pools(const Tela& t) {
  const char* kinds[] = {"Min", "Atu", "Max"};
  const char* heads[] = {"INICIAL", "ATUAL", "MÁXIMO"};
  const float xs[] = {330, 500, 670};
  for (int c = 0; c < 3; ++c) Rotulo(t, nullptr, std::string("Cabecalho") + kinds[c], {xs[c], 250}, heads[c], 15, kApagado, {160, 22});
  for (int p = 0; p < 3; ++p) {
    const std::string n = std::to_string(p + 1);
    const float y = 288 + 50.0f * p;
    Rotulo(t, nullptr, "RotuloAcum" + n, {150, y}, "ACUMULADO " + n, 17, kApagado, {220, 24}, engine::TextAlign::MiddleLeft);
    for (int c = 0; c < 3; ++c)
      Campo(t, nullptr, "TextAcum" + n + kinds[c], {xs[c], y}, {156, 38}, engine::InputField::ContentType::DecimalNumber,
            kDigitos);
  }
}

void BuildParametros(engine::Scene& scene) {
  const Tela t{scene, operator_menu::kTagParametros};
  auto* s = Moldura(t, "Parametros", "PARÂMETROS DA MÁQUINA")->AddComponent<ScriptParametros>();
  Sliders(t);
  Pools(t);
  Rotulo(t, nullptr, "TextAviso", {400, 448}, "", 17, kAlerta, {760, 26});
  Rotulo(t, nullptr, "Ajuda", {400, 478}, "SETAS: ALVO E CONTRIBUIÇÃO   TAB: PRÓXIMO CAMPO", 13, kApagado, {760, 20});
  const engine::Vec2 size{220, 46};
  Botao(t, nullptr, "CarregaValores", {140, 548}, size, "RECARREGAR (Y)", [s] { s->CarregaValores(); });
  Botao(t, nullptr, "Salva", {400, 548}, size, "SALVAR (N)", [s] { s->Salva(); });
  Botao(t, nullptr, "Sai", {660, 548}, size, "SAIR (B)", [s] { s->Sai(); });
}

}  // namespace

// Registers the builder of the scene "parametros".
void RegisterParametrosScene() { engine::SceneManager::Register(operator_menu::kSceneParametros, BuildParametros); }

}  // namespace scenes
