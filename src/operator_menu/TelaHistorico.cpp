// The history screens' window (see TelaHistorico.h).
#include "operator_menu/TelaHistorico.h"

#include <algorithm>

#include "operator_menu/MenuFormats.h"
#include "operator_menu/MenuUtils.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/TextElement.h"
#include "store/Variaveis.h"

namespace operator_menu {

using engine::Input;
using engine::Key;

// Loads the list once, looks up the row texts and then shows a sliding window of the list in them.
// Mostra copies the records from entIndex on into the rows; sobeLista and desceLista shift
// entIndex by one and redraw. The derived screen supplies the list, the scene id and the log words
// through the virtual methods.
void TelaHistorico::Start() {
  lista = Le();
  auto Texto = [this](const std::string& name) { return NaTela<engine::Text>(*this, name); };
  for (int i = 0; i < kLinhas; ++i) {
    const std::string n = std::to_string(i);
    datas[i] = Texto("TextData_" + n);
    valores[i] = Texto("TextValor_" + n);
    validas[i] = ComValidacao() ? Texto("TextValida_" + n) : nullptr;
    if (datas[i]) datas[i]->text = kDataVazia;
    if (valores[i]) valores[i]->text = kValorVazio;
    if (validas[i]) validas[i]->text = n;
  }
  if (!lista.empty()) {
    maxEnt = static_cast<int>(lista.size());
    entIndex = 0;
    Mostra();
  }
  Registra(LogInicio());
}

void TelaHistorico::Mostra() {
  // With 4 entries only 4 rows are written and the others keep the placeholders from Start.
  const int shown = std::min(kLinhas, maxEnt - entIndex);
  for (int r = 0; r < shown; ++r) {
    const Movimento& m = lista[entIndex + r];
    if (datas[r]) datas[r]->text = m.Data;
    if (valores[r]) valores[r]->text = Moeda(m.Valor);
    if (validas[r]) validas[r]->text = m.Validacao;
  }
}

void TelaHistorico::Registra(const char* prefixo) const {
  engine::Debug::Log(std::string(prefixo) + std::to_string(maxEnt) + " index: " + std::to_string(entIndex));
}

void TelaHistorico::sobeLista() {
  // Stops once the last entry is in the last row: with 20 entries entIndex goes no higher than 5,
  // since 5 + 15 is not below 20.
  if (entIndex + kLinhas < maxEnt) {
    ++entIndex;
    Mostra();
  }
}

void TelaHistorico::desceLista() {
  if (entIndex > 0 && maxEnt > kLinhas - 1) {
    --entIndex;
    Mostra();
  }
  Registra(LogMove());
}

void TelaHistorico::Update() {
  if (Variaveis::curScene != Cena() || saindo_) return;
  if (Input::GetKeyDown(Key::B)) Sai();
  else if (Input::GetKeyDown(Key::Y)) desceLista();
  else if (Input::GetKeyDown(Key::N)) sobeLista();
}

void TelaHistorico::Sai() {
  // Tested here as well as in Update, so a direct second call cannot start another exit routine.
  if (saindo_) return;
  saindo_ = true;
  StartRoutine(MenuUtils::Sai(*this, Tag(), Variaveis::leituraScene), "Sai");
}

}  // namespace operator_menu
