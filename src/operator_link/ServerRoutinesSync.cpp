// The parameter sync (`SincronizarParametros`): once per start of the holder, the operator's
// parameter set applied field by field in a fixed order; an unreadable field ends it there and
// what was applied before stays applied.
#include <cmath>

#include "operator_link/OperatorRequests.h"
#include "operator_link/ServerRoutines.h"
#include "operator_link/protocol/AnswerReader.h"
#include "operator_link/protocol/ParameterFields.h"
#include "platform/Formats.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace op = operator_protocol;
namespace pa = operator_protocol::parameters_answer;

namespace {

constexpr const char* kRoutine = "SincronizarParametros";
// The release order of a jackpot lock still to be reported.
constexpr int kLockPending = -1;

// The value a single-precision pool holds, as the shortest decimal that reads back to it ("8.49",
// not "8.4899997711").
double AsSinglePrecision(double value) {
  const float f = static_cast<float>(value);
  // Infinity and NaN skip the round trip through text and are returned as they are.
  if (!std::isfinite(f)) return f;
  // Seven significant digits drop the tail that widening a float adds. If the text does not parse,
  // the widened float itself is used.
  return engine::ParseDouble(engine::FormatGeneral(f, "en-US", 7)).value_or(f);
}

}  // namespace

engine::Routine ServerRoutines::SincronizarParametros() {
  // Skipping sends no request and leaves lastversion alone; this routine does not try again until
  // the holder next starts it.
  if (rules_.syncSkippedWithCredit && store().GetCredito() > 0) co_return;
  const operator_link::Request request = operator_link::ParametersRequest(fields_.dispositivo);
  co_await operator_link::Answer(request);
  if (request->isError()) {
    Log(kRoutine, request->error());
    co_return;
  }
  op::AnswerReader answer(request->text());
  ApplyParameters(answer);
}

void ServerRoutines::ApplyParameters(op::AnswerReader& answer) {
  const auto version = answer.Whole(pa::kVersion);
  // The order of this chain matters, since the first false ends it. A version that is not newer
  // skips only the pools: with 7 held, an answer of 7 keeps the current pools but still applies
  // limits and settings, while 8 replaces the pools first.
  const bool applied = version && (fields_.lastversion >= *version || ApplyNewPools(answer)) &&
                       ApplyPoolLimits(answer) && ResetMetersWhenAsked(answer) && ApplySettings(answer);
  if (!applied) {
    LogUnreadable(kRoutine, answer);
    return;
  }
  // Recorded only after every step has succeeded. If 7 is held and an answer of 8 breaks off at a
  // ceiling, its pools are already stored but the version stays 7, so the next sync that gets an
  // answer of 8 writes the pools again.
  fields_.lastversion = *version;
  engine::PlayerPrefs::SetInt("lastversion", *version);
  engine::Debug::Log("Parâmetros sincronizados");
  if (rules_.syncLogsMeters) LogMeters();
}

bool ServerRoutines::ApplyNewPools(op::AnswerReader& answer) {
  constexpr int kPoolFields[] = {pa::kAcum1, pa::kAcum2, pa::kAcum3};
  for (int n = 0; n < 3; ++n) {
    const auto value = answer.Decimal(kPoolFields[n]);
    if (!value) return false;
    // The store and the holder get this same value, so in the game scene the stored pool matches
    // what the holder's float can hold.
    const double pool = rules_.poolsSinglePrecision ? AsSinglePrecision(*value) : *value;
    store().SetAcumulado(n, pool);
    SetHeldPool(n, pool);
  }
  return true;
}

bool ServerRoutines::ApplyPoolLimits(op::AnswerReader& answer) {
  constexpr int kIniFields[] = {pa::kAcum1Ini, pa::kAcum2Ini, pa::kAcum3Ini};
  constexpr int kMaxFields[] = {pa::kAcum1Max, pa::kAcum2Max, pa::kAcum3Max};
  for (int n = 0; n < 3; ++n) {
    const auto value = answer.Decimal(kIniFields[n]);
    if (!value) return false;
    store().SetAcumIni(n, *value);
  }
  // Ceilings follow in a second pass, so an unreadable second ceiling leaves all three initial
  // values and the first ceiling stored.
  for (int n = 0; n < 3; ++n) {
    const auto value = answer.Decimal(kMaxFields[n]);
    if (!value) return false;
    store().SetAcumMax(n, *value);
  }
  const auto acupor = answer.Decimal(pa::kAcuPor);
  if (!acupor) return false;
  store().SetAcuPor(*acupor);
  return true;
}

bool ServerRoutines::ResetMetersWhenAsked(op::AnswerReader& answer) {
  const auto dificul = answer.Whole(pa::kDificul);
  const auto reset = dificul ? answer.Whole(pa::kZerarLeitura) : std::nullopt;
  if (!reset) return false;
  // Compares with the target still in the store, so this must run before ApplySettings overwrites
  // it. With 40 stored, an answer of 45 resets the meters even when the reset field is not 1.
  if (store().Dificul() != *dificul || *reset == 1) {
    engine::Debug::Log("ZERANDO LEITURA VIRTUAL");
    store().ZerarLeituraVirtual();
    // Asked for after the reset, so that the upload reads the meters as the reset left them; if
    // one is already in flight, another follows it.
    EnviarLeitura();
  }
  return true;
}

bool ServerRoutines::ApplySettings(op::AnswerReader& answer) {
  const auto dificul = answer.Whole(pa::kDificul);
  if (!dificul) return false;
  store().SetDificul(*dificul);
  const auto teclado = answer.Whole(pa::kCreditosPorTeclado);
  if (!teclado) return false;
  // Only 1 switches this on; any other readable number switches it off.
  store().SetCreditosPorTeclado(*teclado == 1);
  const auto centavos = answer.Whole(pa::kCentavosBingo);
  if (!centavos) return false;
  store().SetCentavosBingo(*centavos);
  // A holder without modes succeeds here without reading the remaining fields, so their absence
  // cannot fail its sync.
  return !rules_.syncAppliesModes || ApplyModesAndRelease(answer);
}

bool ServerRoutines::ApplyModesAndRelease(op::AnswerReader& answer) {
  const auto matematica = answer.Whole(pa::kMatematicaSlot);
  if (!matematica) return false;
  store().SetMatematicaSlot(*matematica);
  const auto modo = answer.Whole(pa::kModoSlot);
  if (!modo) return false;
  store().SetModoSlot(*modo);
  const auto destrava = answer.Whole(pa::kDestrava);
  if (!destrava) return false;
  // Under the game scene's rules a stored -1 survives an answer of 0, while the start-up
  // synchroniser overwrites it. The field must be readable in both cases, or the sync counts as
  // failed.
  if (!rules_.releaseOnlyWhenNoLockPending || store().GetDestrava() != kLockPending) store().SetDestrava(*destrava);
  return true;
}

// Runs after any reset made by the same sync, so the logged meters are those left by it.
void ServerRoutines::LogMeters() const {
  engine::Debug::Log("ENTRADA: " + std::to_string(engine::PlayerPrefs::GetInt("entrada", 0)));
  engine::Debug::Log("SAIDA: " + std::to_string(engine::PlayerPrefs::GetInt("saida", 0)));
}
