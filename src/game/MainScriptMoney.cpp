// The money side of the game scene: credit entry with its countdown, rewards, the pending prize
// (saved under its own key at every change), its collection into the credit, the cash-out through
// the pay-out screen, the jackpot contributions of every round and the jackpot awards.
#include <chrono>
#include <string>

#include "game/MainScript.h"
#include "platform/AudioSource.h"
#include "platform/Formats.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/TextElement.h"
#include "store/Database.h"
#include "store/StoreKeys.h"

using engine::PlayerPrefs;
using engine::Routine;
using engine::WaitForSeconds;

namespace {

// Waits of the money side, in seconds.
constexpr double kCollectionDelay = 0.5;
constexpr double kEntryTick = 0.001;
constexpr double kPoolAwardStep = 0.01;
// Credits per money unit of a jackpot pool.
constexpr int kCreditsPerUnit = 100;
// Prize credits per level point of "nivel".
constexpr int kPremioPorNivel = 30;
// Preference keys read here that the machine store does not own.
constexpr const char* kNivel = "nivel";
constexpr const char* kCountry = "Country";

// The value a single-precision pool shows, as a double ("0.005", not "0.004999999888").
double PoolAsDouble(float value) {
  return engine::ParseDouble(engine::FormatGeneral(value, "en-US", 7)).value_or(value);
}

// The text of a whole number of credits in the default number format.
std::string CreditText(double value) { return engine::FormatGeneral(value, "en-US"); }

// Seconds since 1970-01-01 00:00 UTC with their fraction: the validation stamp of a pay-out
// (a receipt for the operator, taken from the real clock; no game logic depends on it).
std::string ValidationStamp() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return engine::FormatGeneral(std::chrono::duration<double>(now).count(), "en-US");
}

void SetText(std::string_view objectName, const std::string& value) {
  if (engine::GameObject* o = engine::GameObject::Find(objectName))
    if (auto* text = o->GetComponent<engine::Text>()) text->text = value;
}

}  // namespace

// ---- Credit ------------------------------------------------------------------------------------------

void MainScript::StoreCredito() { dbase->SetCredito(static_cast<int>(credito)); }

void MainScript::GetDbValues() {
  dbase->GetAdmin();
  credito = dbase->GetCredito();
  acumMin = static_cast<float>(dbase->GetAcumulado(0));
  acumMed = static_cast<float>(dbase->GetAcumulado(1));
  acumMax = static_cast<float>(dbase->GetAcumulado(2));
  acupor = static_cast<float>(dbase->acupor);
}

void MainScript::PoeCredito(int valor) {
  if (valor <= 0) {
    engine::Debug::LogError("PoeCredito: valor invalido " + std::to_string(valor) + " (ignorado)");
    return;
  }
  if (sPgt) Paga();
  lastActivity = 0;
  attract.StopDemo();
  eFix += valor;
  const int previous = waiter;
  waiter = kEntryTicks;
  if (previous <= 0) StartRoutine(PreFix(), "PreFix");
}

Routine MainScript::PreFix() {
  while (waiter > 0) {
    co_await WaitForSeconds{kEntryTick};
    --waiter;
  }
  if (eFix > 0) FixEntrada();
  waiter = 0;
}

void MainScript::FixEntrada() {
  if (eFix <= 0) return;
  credito += eFix;
  dbase->SetLeitura(0, static_cast<int>(eFix));
  StoreCredito();
  RequestReadingsUpload();
  eFix = 0;
}

void MainScript::DefinirCreditos(int cred) {
  credito += cred;
  dbase->SetLeitura(3, cred);
  StoreCredito();
  onTextCreditChange.Invoke();
}

// ---- Pending prize -----------------------------------------------------------------------------

void MainScript::SavePremio() {
  PlayerPrefs::SetInt(kPremioPendente, premio);
  PlayerPrefs::Save();
}

void MainScript::SetPremio(int valor) {
  premio = valor;
  SavePremio();
}

void MainScript::SetPremio() {
  if (premio > 0) pgAgendado = true;
}

void MainScript::IncreasePremio(int valor) {
  PlayerPrefs::SetInt(kNivel, PlayerPrefs::GetInt(kNivel, 0) + valor / kPremioPorNivel);
  premio += valor;
  SavePremio();
}

void MainScript::ResetPremio() {
  premio = 0;
  SavePremio();
}

Routine MainScript::paga() {
  if (TemBonus) co_return;
  co_await WaitForSeconds{kCollectionDelay};
  canDouble = false;
  pgAgendado = false;
  const int p = premio;
  if (p > 0) pago = p;
  credito += p;
  dbase->SetLeitura(3, p);
  StoreCredito();
  dbase->IncreasePremiado(p);
  ResetPremio();
  onTextCreditChange.Invoke();
  OnPago.Invoke();
}

// ---- Pay-out -------------------------------------------------------------------------------------

void MainScript::PagamentoClick() {
  ++cliques;
  if (cliques > 2 && !sPgt) Paga();
}

void MainScript::CancelarPagamento() {
  cliques = 0;
  sPgt = false;
  if (pgtScreen) pgtScreen->SetActive(false);
}

void MainScript::Paga() {
  lastActivity = 0;
  if (!(credito > 0) || jogando || jogaAuto || pgAgendado) return;
  if (!sPgt)
    OpenPayout();
  else
    ConfirmPayout();
}

void MainScript::OpenPayout() {
  const std::string culture = engine::CultureForCountry(PlayerPrefs::GetString(kCountry, ""));
  LimpaLinhas();
  RemoveAnimSlot();
  sPgt = true;
  if (pgtScreen) pgtScreen->SetActive(true);
  SetText("pgt_Credito", "CREDITOS: " + CreditText(credito));
  SetText("pgt_Dinheiro", engine::FormatCurrency(credito / 100.0, culture));
  SetText("pgt_Valida", "VALIDAÇAO: " + ValidationStamp());
  RequestReadingsUpload();
}

void MainScript::ConfirmPayout() {
  dbase->SetLeitura(1, static_cast<int>(credito));
  RequestReadingsUpload();
  dbase->SetCredito(0);
  credito = 0;
  GetDbValues();
  cliques = 0;
  sPgt = false;
  if (pgtScreen) pgtScreen->SetActive(false);
}

// ---- Jackpot pools ---------------------------------------------------------------------------------

void MainScript::SetAcumulado(int n) {
  const float a = static_cast<float>(n) / 1000.0f / 100.0f;
  if (acuVez == 2 && acumMin < dbase->acum1max)
    acumMin += a * acupor;
  else if (acuVez == 0 && acumMed < dbase->acum2max)
    acumMed += a * acupor;
  else if (acuVez == 1 && acumMax < dbase->acum3max)
    acumMax += a * acupor;
  acuVez = (acuVez + 1) % 3;
  dbase->SetAcumulado(0, PoolAsDouble(acumMin));
  dbase->SetAcumulado(1, PoolAsDouble(acumMed));
  dbase->SetAcumulado(2, PoolAsDouble(acumMax));
  dbase->SetAcumefect(dbase->GetAcumefect() + dbase->acupor * TotalBet() / 100.0);
}

void MainScript::PlayAcumulado() {
  if (engine::GameObject* o = engine::GameObject::Find("sndAcumulado"))
    if (auto* sound = o->GetComponent<engine::AudioSource>()) sound->Play();
}

void MainScript::PagaAcumulado() {
  if (!outcome.saiuac1 && !outcome.saiuac2 && !outcome.saiuac3) return;
  jogaAuto = false;
  PlayAcumulado();
  if (outcome.saiuac1) {
    ClearFourPumpkins();  // the same line does not also pay the four-pumpkin pool
    AwardPool(2);
  }
  if (outcome.saiuac2) AwardPool(0);
  if (outcome.saiuac3) AwardPool(1);
}

void MainScript::AwardPool(int pool) {
  float& value = pool == 0 ? acumMin : pool == 1 ? acumMed : acumMax;
  IncreasePremio(static_cast<int>(value) * kCreditsPerUnit);
  StoreCredito();
  const double initial = pool == 0 ? dbase->Acum1Ini() : pool == 1 ? dbase->Acum2Ini() : dbase->Acum3Ini();
  dbase->SetAcumulado(pool, initial);
  value = static_cast<float>(initial);
  dbase->SetAcumefect(0.0);
  TravarAcumulado();
}

void MainScript::TravarAcumulado() {
  // The release order is used up; the operator link tells the server about the lock.
  dbase->SetDestrava(0);
}

Routine MainScript::SaiAcumuladoMax() { return SaiAcumulado(2); }
Routine MainScript::SaiAcumuladoMed() { return SaiAcumulado(1); }
Routine MainScript::SaiAcumuladoMin() { return SaiAcumulado(0); }

Routine MainScript::SaiAcumulado(int pool) {
  float& value = pool == 0 ? acumMin : pool == 1 ? acumMed : acumMax;
  const double initial = pool == 0 ? dbase->Acum1Ini() : pool == 1 ? dbase->Acum2Ini() : dbase->Acum3Ini();
  const int creditBefore = static_cast<int>(credito);
  const int units = static_cast<int>(value);  // a pool pays whole money units only
  for (int i = 0; i < static_cast<int>(initial); ++i) {
    value -= 1;
    credito += kCreditsPerUnit;
    co_await WaitForSeconds{kPoolAwardStep};
  }
  const int prize = units * kCreditsPerUnit;
  credito = creditBefore + prize;
  value = static_cast<float>(initial);
  StoreCredito();
  // Like every prize, the award is booked in meter 3 and the prize total.
  dbase->SetLeitura(3, prize);
  dbase->IncreasePremiado(prize);
  dbase->SetAcumefect(0.0);
  dbase->SetAcumulado(pool, initial);
}
