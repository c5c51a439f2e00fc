// The readings screen (see ScriptLeitura.h).
#include "operator_menu/ScriptLeitura.h"

#include "infrastructure/LogSaver.h"
#include "operator_menu/MenuFormats.h"
#include "operator_menu/MenuScreens.h"
#include "operator_menu/MenuUtils.h"
#include "operator_menu/Security.h"
#include "platform/Input.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/TextElement.h"
#include "store/MoneyAudit.h"
#include "store/StoreKeys.h"
#include "store/Variaveis.h"

namespace operator_menu {

using engine::Input;
using engine::Key;

// Works on whole credits and formats only at the end. Percentual gets the part first and the whole
// second: money out against money in, prizes against bets. With e and s both 500 the balance is 0
// and balancoPositivo is false, so Start paints it red.
ScriptLeitura::Textos ScriptLeitura::Monta(std::int64_t e, std::int64_t s, std::int64_t a, std::int64_t p) {
  Textos t;
  t.entradas = Numero(e) + " " + Moeda(e);
  t.saidas = Numero(s) + " " + Moeda(s);
  t.apostas = Moeda(a);
  t.premios = Moeda(p);
  t.balanco = Moeda(e - s);
  t.balancoPositivo = e - s > 0;
  t.perPagamentos = Percentual(s, e);
  t.perPremios = Percentual(p, a);
  return t;
}

void ScriptLeitura::Start() {
  Variaveis::curScene = Variaveis::leituraScene;
  auto Texto = [this](const char* name) { return NaTela<engine::Text>(*this, name); };
  txtEntradas = Texto("Text_Entradas");
  txtSaidas = Texto("Text_Saidas");
  txtApostas = Texto("Text_Apostas");
  txtPremios = Texto("Text_Premios");
  txtBalanco = Texto("Text_Balanco");
  txtPerPagamentos = Texto("Text_PerPagamentos");
  txtPerPremios = Texto("Text_PerPremios");
  txtAuditoria = Texto("TextAuditoria");
  txtAviso = Texto("TextAviso");
  dbase.GetAdmin();
  std::int64_t m[4];
  for (int i = 0; i < 4; ++i) {
    // Each call leaves its result in dbase.leitura, so the value has to be copied out before the
    // next meter is read.
    dbase.GetLeitura(i);
    m[i] = dbase.leitura;
  }
  // m is indexed by the store's meter numbers, so the kMeter constants put the values in the order
  // Monta expects, whatever that numbering is.
  const Textos t = Monta(m[kMeterEntrada], m[kMeterSaida], m[kMeterAposta], m[kMeterPremio]);
  // These two arrays are paired by index; a change to the order of one must be made in the other.
  engine::Text* texts[] = {txtEntradas, txtSaidas, txtApostas, txtPremios};
  const std::string* values[] = {&t.entradas, &t.saidas, &t.apostas, &t.premios};
  for (int i = 0; i < 4; ++i)
    if (texts[i]) texts[i]->text = *values[i];
  if (txtBalanco) {
    txtBalanco->color = t.balancoPositivo ? kAzul : kVermelho;
    txtBalanco->text = t.balanco;
  }
  if (txtPerPagamentos) txtPerPagamentos->text = t.perPagamentos;
  if (txtPerPremios) txtPerPremios->text = t.perPremios;
  if (txtAuditoria) {
    // The audit runs once, as the screen starts, so its line does not follow later changes in
    // credit.
    const store::MoneyAuditResult audit = store::MoneyAudit::Check();
    txtAuditoria->text = audit.holds ? "AUDITORIA: CRÉDITO CONFERE COM O HISTÓRICO (" + Moeda(audit.credit) + ")"
                                     : "AUDITORIA: DIFERENÇA DE " + Moeda(audit.difference) + " NO CRÉDITO";
    txtAuditoria->color = audit.holds ? kAzul : kVermelho;
  }
}

void ScriptLeitura::onKeys() {
  // Keys are ignored while another screen owns curScene, during the exit, and while an input has
  // the focus, where the letters are being typed.
  if (Variaveis::curScene != Variaveis::leituraScene || saindo_ || engine::InputField::focused()) return;
  if (Input::GetKeyDown(Key::B)) Sai();
  else if (Input::GetKeyDown(Key::Y)) AbreEntradas();
  else if (Input::GetKeyDown(Key::N)) AbreSaidas();
  else if (Input::GetKeyDown(Key::P)) AbreParametros();
  else if (Input::GetKeyDown(Key::Z)) ZeraSistema();
  else if (Input::GetKeyDown(Key::L)) EnviaLog();
  else if (Input::GetKeyDown(Key::J)) AbreJogadas();
}

// Shared exit of Sai, AbreParametros and ZeraSistema. The first call wins: a later one returns at
// once and its then is dropped.
void ScriptLeitura::Fecha(std::function<void()> then) {
  if (saindo_) return;
  saindo_ = true;
  StartRoutine(MenuUtils::Sai(*this, kTagLeitura, Variaveis::mainScene, std::move(then)), "Sai");
}

// An empty function means that nothing is opened after the exit.
void ScriptLeitura::Sai() { Fecha({}); }

void ScriptLeitura::AbreEntradas() {
  if (Variaveis::curScene != Variaveis::leituraScene || saindo_) return;
  engine::Debug::Log("Y");
  // curScene changes before the history opens, so this screen stops taking keys at once. saindo_
  // stays false because the screen is only covered, not closed.
  Variaveis::curScene = Variaveis::entradaScene;
  MenuUtils::OpenScreen(kSceneEntradas);
}

void ScriptLeitura::AbreSaidas() {
  if (Variaveis::curScene != Variaveis::leituraScene || saindo_) return;
  Variaveis::curScene = Variaveis::saidaScene;
  MenuUtils::OpenScreen(kSceneSaidas);
}

void ScriptLeitura::AbreParametros() {
  // Only curScene is checked here, as Fecha itself turns away a second exit.
  if (Variaveis::curScene != Variaveis::leituraScene) return;
  // The lambda captures nothing, so it does not need this screen to exist still when it runs. The
  // constant tells the gate what to do once the password is accepted.
  Fecha([] { MenuUtils::OpenGate(Security::kConfiguracao); });
}

void ScriptLeitura::ZeraSistema() {
  if (Variaveis::curScene != Variaveis::leituraScene) return;
  Fecha([] { MenuUtils::OpenGate(Security::kZerarSistema); });
}

void ScriptLeitura::EnviaLog() {
  if (Variaveis::curScene != Variaveis::leituraScene || saindo_) return;
  LogSaver* saver = LogSaver::Instance();
  // A run may have no log saver; the operator then gets a notice and the rest of the screen keeps
  // working.
  if (!saver) {
    engine::Debug::LogError("Leitura: no log saver in this run; no log sent");
    if (txtAviso) txtAviso->text = "ENVIO DO LOG INDISPONÍVEL";
    return;
  }
  saver->StartSendLog();
  // The notice says that sending has begun, not that the lines arrived; no result is awaited here.
  if (txtAviso) txtAviso->text = "ENVIANDO O LOG AO SERVIDOR DO OPERADOR (" + std::to_string(saver->LineCount()) + " LINHAS)";
}

void ScriptLeitura::AbreJogadas() {
  if (Variaveis::curScene != Variaveis::leituraScene || saindo_) return;
  Variaveis::curScene = kJogadasScene;
  MenuUtils::OpenScreen(kSceneJogadas);
}

}  // namespace operator_menu
