// The history screens' layout (see HistoricoScreen.h).
#include "scenes/HistoricoScreen.h"

#include <string>

#include "platform/Scene.h"
#include "scenes/OperatorScreenParts.h"

namespace scenes {

using namespace operator_parts;

namespace {
constexpr float kPrimeira = 112;  // y of row 0
constexpr float kPasso = 24.5f;   // between rows
}  // namespace

// make gets the frame object that Moldura returns and hands back the component whose methods the
// three buttons call. The button callbacks keep that raw pointer, so the component has to live as
// long as the buttons.
void BuildHistorico(engine::Scene& scene, operator_menu::TelaHistorico* (*make)(engine::GameObject*), const char* tag,
                    const char* title, bool validation) {
  const Tela t{scene, tag};
  operator_menu::TelaHistorico* s = make(Moldura(t, "Historico", title));
  // Without validation the two columns centre on 250 and 560; with it they move left to 170 and
  // 420, which leaves 640 free for the code column.
  const float xData = validation ? 170 : 250, xValor = validation ? 420 : 560;
  Rotulo(t, nullptr, "CabecalhoData", {xData, 86}, "DATA", 15, kApagado, {240, 22});
  Rotulo(t, nullptr, "CabecalhoValor", {xValor, 86}, "VALOR", 15, kApagado, {220, 22});
  if (validation) Rotulo(t, nullptr, "CabecalhoValida", {640, 86}, "VALIDAÇÃO", 15, kApagado, {280, 22});
  for (int i = 0; i < operator_menu::TelaHistorico::kLinhas; ++i) {
    const std::string n = std::to_string(i);
    // Row 14, the last of the fifteen, lands at 112 + 24.5 * 14 = 455, clear of the buttons, whose
    // top edge is at 548 - 23 = 525.
    const float y = kPrimeira + kPasso * static_cast<float>(i);
    Rotulo(t, nullptr, "TextData_" + n, {xData, y}, "", 17, kTinta, {260, 24});
    Rotulo(t, nullptr, "TextValor_" + n, {xValor, y}, "", 17, kTinta, {220, 24}, engine::TextAlign::MiddleRight);
    if (validation) Rotulo(t, nullptr, "TextValida_" + n, {640, y}, "", 15, kTinta, {290, 24});
  }
  const engine::Vec2 size{220, 46};
  Botao(t, nullptr, "desceLista", {140, 548}, size, "MAIS NOVOS (Y)", [s] { s->desceLista(); });
  Botao(t, nullptr, "sobeLista", {400, 548}, size, "MAIS ANTIGOS (N)", [s] { s->sobeLista(); });
  Botao(t, nullptr, "Sai", {660, 548}, size, "VOLTAR (B)", [s] { s->Sai(); });
}

}  // namespace scenes
