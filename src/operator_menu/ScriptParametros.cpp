// The parameters screen (see ScriptParametros.h).
#include "operator_menu/ScriptParametros.h"

#include <cmath>
#include <vector>

#include "operator_menu/MenuFormats.h"
#include "operator_menu/MenuScreens.h"
#include "operator_menu/MenuUtils.h"
#include "platform/Formats.h"
#include "platform/Input.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Slider.h"
#include "platform/TextElement.h"
#include "store/Variaveis.h"

namespace operator_menu {

using engine::Input;
using engine::Key;

namespace {
constexpr const char* kAtu = "ATUAL";
constexpr const char* kMin = "INICIAL";
constexpr const char* kMax = "MÁXIMO";
}  // namespace

// The order matters: the controls are found first, GetAdmin fills the snapshot, and only then does
// CarregaValores copy it into the controls. A control missing from the scene stays null, and the
// code that uses it checks for that.
void ScriptParametros::Start() {
  Variaveis::curScene = Variaveis::paramScene;
  auto SliderNamed = [this](const char* name) { return NaTela<engine::Slider>(*this, name); };
  auto FieldNamed = [this](const std::string& name) { return NaTela<engine::InputField>(*this, name); };
  auto TextNamed = [this](const char* name) { return NaTela<engine::Text>(*this, name); };
  sldDif = SliderNamed("slDificul");
  sldPerce = SliderNamed("sldPer");
  txtRet = TextNamed("TextRet");
  txtPer = TextNamed("TextPerAcu");
  txtSigla = TextNamed("TextSigla");
  txtAviso = TextNamed("TextAviso");
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    txtAcuMin[i] = FieldNamed("TextAcum" + n + "Min");
    txtAcuAtu[i] = FieldNamed("TextAcum" + n + "Atu");
    txtAcuMax[i] = FieldNamed("TextAcum" + n + "Max");
  }
  dbase.GetAdmin();
  // The listeners are bound before the first fill, so they are already in place for whatever moves
  // a slider, be it a key or the operator's hand.
  for (engine::Slider* s : {sldDif, sldPerce})
    if (s) s->onValueChanged.AddListener([this](float) { onValueChanged(); });
  CarregaValores();
}

void ScriptParametros::CarregaValores() {
  if (txtSigla) txtSigla->text = dbase.PegaSigla();
  if (sldDif) sldDif->SetValue(static_cast<float>(dbase.Dificul()));
  if (sldPerce) sldPerce->SetValue(static_cast<float>(dbase.acupor));
  // Called directly so that both derived texts are right even if setting a slider to the value it
  // already had raises no event.
  onValueChanged();
  // Replaces the text just made from the slider's float with one made from the stored double, so
  // the figure shown after a load is the stored one.
  if (txtPer) txtPer->text = DuasCasas(dbase.acupor);
  const double ini[3] = {dbase.acum1ini, dbase.acum2ini, dbase.acum3ini};
  const double max[3] = {dbase.acum1max, dbase.acum2max, dbase.acum3max};
  for (int i = 0; i < 3; ++i) {
    if (txtAcuMin[i]) txtAcuMin[i]->SetText(DuasCasas(ini[i]));
    if (txtAcuMax[i]) txtAcuMax[i]->SetText(DuasCasas(max[i]));
    if (txtAcuAtu[i]) txtAcuAtu[i]->SetText(DuasCasas(dbase.GetAcumulado(i)));
  }
  // A reload discards unsaved input, so an earlier notice about a bad field or a finished save no
  // longer applies.
  if (txtAviso) txtAviso->text = "";
}

void ScriptParametros::onValueChanged() {
  // The slider holds what is kept back and the text shows the rest: a slider at 8 reads "92%".
  if (txtRet && sldDif) txtRet->text = std::to_string(static_cast<int>(std::trunc(100 - sldDif->value()))) + "%";
  if (txtPer && sldPerce) txtPer->text = DuasCasas(sldPerce->value());
}

// A missing input gives nullopt just like a bad one, so Salva refuses to store anything if one of
// the nine inputs is absent.
std::optional<double> ScriptParametros::Le(const engine::InputField* field) {
  if (!field) return std::nullopt;
  const std::optional<double> v = engine::ParseNumber(field->text(), kCulture);
  // The finite check is needed besides the sign check, because NaN < 0 is false and infinity is
  // not negative. Zero is accepted.
  if (!v || !std::isfinite(*v) || *v < 0) return std::nullopt;
  return v;
}

// Pools count from 0 in the code and from 1 on the screen: pool 0 with kMin gives "ACUMULADO 1
// INICIAL".
std::string ScriptParametros::NomeCampo(int pool, const char* kind) {
  return "ACUMULADO " + std::to_string(pool + 1) + " " + kind;
}

// Works in two passes: the nine inputs are parsed into local arrays, and the setters run only when
// all of them were good. Keep any new check ahead of the first setter, or a refused save would
// leave some values changed.
void ScriptParametros::Salva() {
  std::array<double, 3> atu{}, ini{}, max{};
  // Ties an input to the slot its number goes to and to the words that name it in the notice. The
  // slots are in the local arrays above, which outlive the list.
  struct Campo {
    engine::InputField* field;
    double* into;
    int pool;
    const char* kind;
  };
  std::vector<Campo> campos;
  // The list order decides which input is named when several are bad: current values first, then
  // initial values, then ceilings.
  for (int i = 0; i < 3; ++i) campos.push_back({txtAcuAtu[i], &atu[i], i, kAtu});
  for (int i = 0; i < 3; ++i) campos.push_back({txtAcuMin[i], &ini[i], i, kMin});
  for (int i = 0; i < 3; ++i) campos.push_back({txtAcuMax[i], &max[i], i, kMax});
  for (const Campo& c : campos) {
    const std::optional<double> v = Le(c.field);
    if (!v) {
      const std::string nome = NomeCampo(c.pool, c.kind);
      engine::Debug::LogWarning("Parametros: " + nome + " não é um número; nada foi gravado");
      if (txtAviso) txtAviso->text = "VALOR INVÁLIDO EM " + nome + ": NADA FOI GRAVADO";
      return;
    }
    *c.into = *v;
  }
  for (int i = 0; i < 3; ++i) dbase.SetAcumulado(i, atu[i]);
  dbase.SetAcum1Ini(ini[0]);
  dbase.SetAcum2Ini(ini[1]);
  dbase.SetAcum3Ini(ini[2]);
  dbase.SetAcum1Max(max[0]);
  dbase.SetAcum2Max(max[1]);
  dbase.SetAcum3Max(max[2]);
  // The percentage as its text shows it (two decimals), not the slider's float.
  if (sldPerce) dbase.SetAcuPor(std::round(static_cast<double>(sldPerce->value()) * 100) / 100);
  if (sldDif) dbase.SetDificul(static_cast<int>(std::trunc(sldDif->value())));
  // One Save follows the last setter, and the confirmation is shown only after it.
  engine::PlayerPrefs::Save();
  if (txtAviso) txtAviso->text = "PARÂMETROS GRAVADOS";
}

// Walks pool by pool (initial, current, ceiling), not in the order Salva checks. Missing inputs
// are left out of the round.
void ScriptParametros::FocaProximo() {
  std::vector<engine::InputField*> order;
  for (int i = 0; i < 3; ++i)
    for (engine::InputField* f : {txtAcuMin[i], txtAcuAtu[i], txtAcuMax[i]})
      if (f) order.push_back(f);
  if (order.empty()) return;
  // Without a focused input the walk starts at the first one; from the last it wraps, as (8 + 1) %
  // 9 is 0.
  size_t next = 0;
  for (size_t i = 0; i < order.size(); ++i)
    if (order[i]->isFocused()) next = (i + 1) % order.size();
  order[next]->ActivateInputField();
}

void ScriptParametros::OnKeys() {
  if (saindo_) return;
  // Tab is handled before the focus check, since it must work while an input is being edited.
  if (Input::GetKeyDown(Key::Tab)) return FocaProximo();
  // Keeps letters and arrows typed into an input from also saving, reloading, leaving or moving a
  // slider.
  if (engine::InputField::focused()) return;
  if (Input::GetKeyDown(Key::B)) Sai();
  else if (Input::GetKeyDown(Key::Y)) CarregaValores();
  else if (Input::GetKeyDown(Key::N)) Salva();
  else if (sldDif && Input::GetKeyDown(Key::Left)) sldDif->SetValue(sldDif->value() - 1);
  else if (sldDif && Input::GetKeyDown(Key::Right)) sldDif->SetValue(sldDif->value() + 1);
  else if (sldPerce && Input::GetKeyDown(Key::Down)) sldPerce->SetValue(sldPerce->value() - 0.5f);
  else if (sldPerce && Input::GetKeyDown(Key::Up)) sldPerce->SetValue(sldPerce->value() + 0.5f);
}

void ScriptParametros::Sai() {
  if (saindo_) return;
  // Set before the routine starts, so OnKeys takes no more keys and the exit cannot start twice.
  saindo_ = true;
  StartRoutine(MenuUtils::Sai(*this, kTagParametros, Variaveis::mainScene), "Sai");
}

}  // namespace operator_menu
