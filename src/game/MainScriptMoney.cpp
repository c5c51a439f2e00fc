// The money side of the game scene: credit entry with its countdown, rewards, the credit from the
// operator server, the pending prize (saved under its own key at every change), its collection
// into the credit, the cash-out through the pay-out screen, the jackpot contributions of every
// round and the jackpot awards. The credit never passes the maximum credit by an entry or a prize
// (CreditLimit): an entry that would is refused, a prize or reward that would waits as the pending
// prize until a pay-out makes room; only the operator server's credit is always booked.
#include <chrono>
#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "game/MainScript.h"
#include "game/ServerLink.h"
#include "infrastructure/CreditLimit.h"
#include "platform/AudioSource.h"
#include "platform/Formats.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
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
constexpr double kAvisoSeconds = 4.0;
// Credits per money unit of a jackpot pool.
constexpr int kCreditsPerUnit = 100;
// Prize credits per level point of "nivel".
constexpr int kPremioPorNivel = 30;
// Preference keys read here that the machine store does not own.
constexpr const char* kNivel = "nivel";
constexpr const char* kCountry = "Country";

// The notice of the maximum credit: its object, routine and texts.
constexpr const char* kAvisoName = "TextAviso";
constexpr const char* kAvisoRoutine = "HideAviso";
constexpr const char* kAvisoEntrada = "CREDITO MAXIMO: ENTRADA RECUSADA";
constexpr const char* kAvisoPremio = "CREDITO MAXIMO: PAGUE PARA RECEBER O PREMIO";
constexpr const char* kAvisoAcima = "CREDITO ACIMA DO MAXIMO: FACA UM PAGAMENTO";

// a + b as an int; outside the int range it stays at the limit with a logged error (a total
// that only grows never wraps to a negative number).
int SumWithoutWrap(long long a, long long b, const char* what) {
  const long long sum = a + b;
  if (sum <= INT_MAX && sum >= INT_MIN) return static_cast<int>(sum);
  engine::Debug::LogError(std::string("MainScript: ") + what + " would leave the int range (" +
                          std::to_string(sum) + "); kept at the limit");
  return sum > INT_MAX ? INT_MAX : INT_MIN;
}

// A pool's award in credits (whole money units × 100), or nullopt for a pool that is not a
// finite, non-negative amount or whose award the pending credits (prize and held rewards) could
// not add up with in an int.
std::optional<int> PoolAward(float value, long long pending) {
  if (!std::isfinite(value) || value < 0) return std::nullopt;
  const double award = std::trunc(static_cast<double>(value)) * kCreditsPerUnit;  // exact: whole numbers
  if (award > static_cast<double>(INT_MAX - pending)) return std::nullopt;
  return static_cast<int>(award);
}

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
  // A prize in the store that the credit has no room for was left pending by the start-up restore
  // or by a collection of an earlier visit: it waits here, and the spin request after a pay-out
  // collects it (a round would otherwise overwrite it).
  const int stored = PlayerPrefs::GetInt(kPremioPendente, 0) - recompensaRetida;
  if (stored > 0 && CreditLimit::CollectablePart(credito, stored) < stored) {
    premio = stored;
    pgAgendado = true;
  }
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
  if (!CreditLimit::Fits(credito + eFix, valor)) {
    RefuseEntry(valor);
    return;
  }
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

void MainScript::OnDestroy() {
  // Credit entered in the last moments of the scene (during the second on the way to the menu, or
  // just before a quit) is money in the machine: it is booked now rather than lost with its
  // countdown. The scene's store object may already be gone; any store works on the same keys.
  if (eFix <= 0) return;
  Database store;
  const long long amount = static_cast<long long>(eFix);
  eFix = 0;
  if (!CreditLimit::Fits(credito, amount)) {
    engine::Debug::LogWarning("Entrada de credito de " + std::to_string(amount) +
                              " recusada ao fechar a tela: passaria do maximo");
    return;
  }
  credito += static_cast<double>(amount);
  store.SetLeitura(kMeterEntrada, static_cast<int>(amount));
  store.SetCredito(static_cast<int>(credito));
  RecordMoney(keyboard ? store::MoneyKind::KeyboardEntry : store::MoneyKind::TouchEntry, amount);
  enviarLeitura = true;  // the readings upload is owed; the next scene's link sends it
}

void MainScript::FixEntrada() {
  if (eFix <= 0) return;
  if (!CreditLimit::Fits(credito, static_cast<long long>(eFix))) {
    RefuseEntry(eFix);  // the credit rose during the countdown
    eFix = 0;
    return;
  }
  credito += eFix;
  dbase->SetLeitura(kMeterEntrada, static_cast<int>(eFix));
  StoreCredito();
  RecordMoney(keyboard ? store::MoneyKind::KeyboardEntry : store::MoneyKind::TouchEntry,
              static_cast<long long>(eFix));
  RequestReadingsUpload();
  eFix = 0;
  attract.CreditChanged();
}

void MainScript::RefuseEntry(double credits) {
  AvisoCredito("Entrada de credito de " + CreditText(credits) + " recusada: o credito " + CreditText(credito) +
                   " passaria do maximo (" + std::to_string(CreditLimit::Max()) + ")",
               kAvisoEntrada);
}

void MainScript::DefinirCreditos(int cred) {
  if (cred <= 0) {
    engine::Debug::LogError("DefinirCreditos: valor invalido " + std::to_string(cred) + " (ignorado)");
    return;
  }
  if (!CreditLimit::Fits(credito, cred)) {
    // No room: the reward waits with the pending prize (kept apart until no round, bonus game or
    // double-up can change that prize) and is collected like it after a pay-out.
    if (static_cast<long long>(premio) + recompensaRetida + cred > INT_MAX) {
      engine::Debug::LogError("DefinirCreditos: recompensa de " + std::to_string(cred) +
                              " nao cabe no premio pendente (limite do inteiro); nada creditado");
      return;
    }
    recompensaRetida += cred;
    SavePremio();
    PrizeHeld(cred);
    StopRoutine("JoinHeldRewards");
    StartRoutine(JoinHeldRewards(), "JoinHeldRewards");
    return;
  }
  credito += cred;
  dbase->SetLeitura(kMeterPremio, cred);
  StoreCredito();
  RecordMoney(store::MoneyKind::Reward, cred);
  attract.CreditChanged();
  onTextCreditChange.Invoke();
}

bool MainScript::TakeStake(int credits) {
  if (credits <= 0 || jogando || credito < credits) return false;
  credito -= credits;
  StoreCredito();
  dbase->SetLeitura(kMeterAposta, credits);
  dbase->IncreaseApostado(credits);  // a bet like a round's, so the meters' self-audit counts it
  return true;
}

bool MainScript::PendingPrizeSettled() const {
  return !jogando && !TemBonus && !bonusShow && !canDouble && InGameScreen();
}

Routine MainScript::JoinHeldRewards() {
  co_await engine::WaitUntil{[this] { return PendingPrizeSettled(); }};
  // Their sum stayed within the int range when each reward was held.
  premio += recompensaRetida;
  recompensaRetida = 0;
  SavePremio();
  if (premio > 0) pgAgendado = true;
}

bool MainScript::CreditoServidor(int unidades) {
  if (unidades <= 0) {
    engine::Debug::LogError("CreditoServidor: valor invalido " + std::to_string(unidades) + " (ignorado)");
    return false;
  }
  if (sPgt) Paga();
  attract.StopDemo();
  const long long amount = static_cast<long long>(unidades) * kCreditsPerUnit;
  if (credito + amount > INT_MAX) {
    engine::Debug::LogError("CreditoServidor: " + std::to_string(unidades) + " unidades sobre o credito " +
                            CreditText(credito) + " nao cabem no credito guardado; nada lancado");
    return false;
  }
  credito += amount;
  dbase->SetLeitura(kMeterEntrada, static_cast<int>(amount));
  StoreCredito();
  RecordMoney(store::MoneyKind::ServerMoneyIn, amount);
  RequestReadingsUpload();
  if (CreditLimit::Room(credito) < 0)
    AvisoCredito("Credito do servidor de " + std::to_string(amount) + " lancado; o credito " + CreditText(credito) +
                     " passa do maximo (" + std::to_string(CreditLimit::Max()) +
                     "): sem entradas nem apostas ate um pagamento",
                 kAvisoAcima);
  return true;
}

bool MainScript::BetRefusedAboveMaximum() {
  if (CreditLimit::Room(credito) >= 0) return false;
  jogaAuto = false;
  AvisoCredito("Aposta recusada: o credito " + CreditText(credito) + " passa do maximo (" +
                   std::to_string(CreditLimit::Max()) + "); faca um pagamento",
               kAvisoAcima);
  return true;
}

// ---- Notice of the maximum credit ----------------------------------------------------------------

void MainScript::AvisoCredito(const std::string& logLine, const char* screenText) {
  engine::Debug::LogWarning(logLine);
  engine::GameObject* o = engine::GameObject::FindIncludingInactive(kAvisoName);
  if (!o) {
    engine::Scene* scene = gameObject()->scene();
    if (!scene) return;
    // Over the reels, where the no-credit sign stands, and hidden with the buttons by a bonus game.
    o = scene->CreateObject(kAvisoName, mainCanvas);
    o->transform.localPosition = ic ? ic->transform.localPosition : engine::Vec2{400, 300};
    auto* text = o->AddComponent<engine::Text>();
    text->fontSize = 24;
    text->color = engine::Color::Hex(0xFFD24A);
    text->size = {640, 40};
    text->layer = 6 * engine::SpriteRenderer::kOrdersPerLayer + 500;
  }
  if (auto* text = o->GetComponent<engine::Text>()) text->text = screenText;
  o->SetActive(true);
  StopRoutine(kAvisoRoutine);
  StartRoutine(HideAviso(), kAvisoRoutine);
}

Routine MainScript::HideAviso() {
  co_await WaitForSeconds{kAvisoSeconds};
  if (engine::GameObject* o = engine::GameObject::FindIncludingInactive(kAvisoName)) o->SetActive(false);
}

// ---- Pending prize -----------------------------------------------------------------------------

void MainScript::SavePremio() {
  // Held rewards are kept with it, so that an interrupted run loses none of them.
  PlayerPrefs::SetInt(kPremioPendente, SumWithoutWrap(premio, recompensaRetida, "the pending prize"));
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
  PlayerPrefs::SetInt(kNivel, SumWithoutWrap(PlayerPrefs::GetInt(kNivel, 0), valor / kPremioPorNivel, "\"nivel\""));
  premio = SumWithoutWrap(premio, valor, "the pending prize");
  SavePremio();
}

void MainScript::ResetPremio() {
  premio = 0;
  SavePremio();
}

Routine MainScript::paga() {
  if (TemBonus) co_return;
  co_await WaitForSeconds{kCollectionDelay};
  const int p = premio > 0 ? CreditLimit::CollectablePart(credito, premio) : premio;
  if (p < premio) PrizeHeld(premio - p);
  if (p == 0 && premio > 0) co_return;  // the whole prize waits for room; pgAgendado stays set
  canDouble = false;
  pgAgendado = p < premio;  // the rest of a prize above the maximum waits on
  if (p > 0) pago = p;
  credito += p;
  dbase->SetLeitura(kMeterPremio, p);
  StoreCredito();
  dbase->IncreasePremiado(p);
  SetPremio(premio - p);
  recorder.Collected(p, static_cast<std::int64_t>(credito), premio == 0);
  attract.CreditChanged();
  onTextCreditChange.Invoke();
  OnPago.Invoke();
}

void MainScript::PrizeHeld(long long credits) {
  jogaAuto = false;  // autoplay would only ask again and again
  AvisoCredito("Premio de " + std::to_string(credits) + " retido: o credito " + CreditText(credito) +
                   " passaria do maximo (" + std::to_string(CreditLimit::Max()) + "); aguarda um pagamento",
               kAvisoPremio);
}

bool MainScript::PrizeHeldForRoom() const {
  return premio > 0 && CreditLimit::CollectablePart(credito, premio) == 0;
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
  // A prize that waits for room does not block the pay-out that makes the room.
  if (!(credito > 0) || jogando || jogaAuto || (pgAgendado && !PrizeHeldForRoom())) return;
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
  validacao_ = ValidationStamp();
  SetText("pgt_Valida", "VALIDAÇAO: " + validacao_);
  RequestReadingsUpload();
}

void MainScript::ConfirmPayout() {
  const long long paid = static_cast<long long>(credito);
  dbase->SetLeitura(kMeterSaida, static_cast<int>(credito));
  RequestReadingsUpload();
  dbase->SetCredito(0);
  credito = 0;
  RecordMoney(payoutByServer_ ? store::MoneyKind::PayoutServer : store::MoneyKind::PayoutScreen, paid, validacao_);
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

void MainScript::ContribuiAcumulado(long long roundPrize) {
  const int bet = TotalBet();
  if (roundPrize < bet) SetAcumulado(static_cast<int>(bet - roundPrize));
  recorder.ContributionApplied();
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
  const std::optional<int> award = PoolAward(value, static_cast<long long>(premio) + recompensaRetida);
  if (!award) {
    // The pool keeps its value (nothing is lost) and the release order stays for a later spin.
    engine::Debug::LogError("Acumulado " + std::to_string(pool + 1) + " de " + CreditText(value) +
                            " nao pago: o premio pendente nao o comporta");
    return;
  }
  IncreasePremio(*award);
  recorder.JackpotAwarded(*award);
  engine::Debug::Log("Acumulado " + std::to_string(pool + 1) + " pago: " + std::to_string(*award) +
                     " creditos na rodada " + std::to_string(recorder.round().id));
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
  if (serverLink) serverLink->ReportJackpotLock();
}

Routine MainScript::SaiAcumuladoMax() { return SaiAcumulado(2); }
Routine MainScript::SaiAcumuladoMed() { return SaiAcumulado(1); }
Routine MainScript::SaiAcumuladoMin() { return SaiAcumulado(0); }

Routine MainScript::SaiAcumulado(int pool) {
  float& value = pool == 0 ? acumMin : pool == 1 ? acumMed : acumMax;
  const double initial = pool == 0 ? dbase->Acum1Ini() : pool == 1 ? dbase->Acum2Ini() : dbase->Acum3Ini();
  // A pool pays whole money units only.
  const std::optional<int> award = PoolAward(value, static_cast<long long>(premio) + recompensaRetida);
  if (!award) {
    engine::Debug::LogError("Acumulado " + std::to_string(pool + 1) + " de " + CreditText(value) +
                            " nao pago: o credito nao o comporta");
    co_return;
  }
  const int prize = *award;
  if (!CreditLimit::Fits(credito, prize)) {
    // No room below the maximum: the award waits as the pending prize and is booked when collected.
    value = static_cast<float>(initial);
    dbase->SetAcumefect(0.0);
    dbase->SetAcumulado(pool, initial);
    SetPremio(premio + prize);
    pgAgendado = true;
    PrizeHeld(prize);
    co_return;
  }
  const int creditBefore = static_cast<int>(credito);
  for (int i = 0; i < static_cast<int>(initial); ++i) {
    value -= 1;
    credito += kCreditsPerUnit;
    co_await WaitForSeconds{kPoolAwardStep};
  }
  credito = creditBefore + prize;
  value = static_cast<float>(initial);
  StoreCredito();
  // Like every prize, the award is booked in meter 3 and the prize total.
  dbase->SetLeitura(kMeterPremio, prize);
  dbase->IncreasePremiado(prize);
  dbase->SetAcumefect(0.0);
  dbase->SetAcumulado(pool, initial);
  attract.CreditChanged();
}
