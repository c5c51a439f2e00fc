// The machine's reset (see SystemReset.h).
#include "operator_link/enrolment/SystemReset.h"

#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

#include "operator_link/enrolment/EnrolmentKeys.h"
#include "operator_link/enrolment/MachineSide.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "store/MoneyHistory.h"
#include "store/StoreKeys.h"

namespace operator_link {

namespace fs = std::filesystem;

namespace {

// The machine's local time, for the copy's name.
std::chrono::sys_seconds LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The zone offset is added to the UTC seconds, so that formatting the sum as UTC shows local
  // time: at 15:00 UTC with an offset of -10800 the result reads 12:00.
  return std::chrono::sys_seconds{std::chrono::seconds{now + local.tm_gmtoff}};
}

// Copies one file when it exists; false (logged) when the copy fails.
bool CopyIfThere(const std::string& from, const std::string& to) {
  std::error_code error;
  // A file that is not there counts as copied, since a store may have no "-wal" beside it.
  if (!fs::exists(from, error)) return true;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  if (error) engine::Debug::LogError("RESET DO SISTEMA: cópia de " + from + " em " + to + " falhou: " + error.message());
  return !error;
}

}  // namespace

std::string SystemReset::AsidePath(const std::string& path, std::chrono::sys_seconds localNow) {
  const std::time_t t = localNow.time_since_epoch().count();
  std::tm when{};
  // The seconds passed in are already shifted to local time, so they are broken down as UTC; a
  // local conversion would apply the offset twice.
  gmtime_r(&t, &when);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &when);
  const std::string base = path + ".reset-" + stamp;
  std::error_code error;
  std::string candidate = base;
  // A name is free only when neither it nor its "-wal" exists, because a copy may take both. With
  // the plain name and "-2" taken, the loop ends at "-3".
  for (int n = 2; fs::exists(candidate, error) || fs::exists(candidate + "-wal", error); ++n)
    candidate = base + "-" + std::to_string(n);
  return candidate;
}

std::optional<std::string> SystemReset::CopyAside() {
  const std::string path = engine::PlayerPrefs::Path();
  std::error_code error;
  // The empty string means there was nothing to copy and is still a success; only nullopt makes
  // Run stop.
  if (path.empty() || path == ":memory:" || !fs::exists(path, error)) return std::string();
  const std::string aside = AsidePath(path, LocalNow());
  // Both files are needed because recent commits may still be only in the "-wal". If the second
  // copy fails, the first stays on disk and the reset does not go ahead.
  if (!CopyIfThere(path, aside) || !CopyIfThere(path + "-wal", aside + "-wal")) return std::nullopt;
  engine::Debug::Log("RESET DO SISTEMA: loja copiada em " + aside);
  return aside;
}

bool SystemReset::Run() {
  // This tests whether the optional holds a value, not whether the path is empty, so a store in
  // memory is reset too.
  if (!CopyAside()) {
    engine::Debug::LogError("RESET DO SISTEMA: a loja não pôde ser copiada; nada foi apagado");
    return false;
  }
  // The order matters: the deletion comes first, or it would remove the credit and "initcredito"
  // that ClearStartGrant writes, and Save comes last so that the flush includes them.
  engine::PlayerPrefs::DeleteAll();
  ClearStartGrant();
  store::MoneyHistory::MarkReset();  // the money history (kept) starts its audit again
  engine::PlayerPrefs::Save();
  engine::Debug::Log("RESET DO SISTEMA: todas as chaves apagadas");
  return true;
}

void SystemReset::ClearStartGrant() {
  if (CurrentSide() != Side::Operator) return;
  // This block only logs. After DeleteAll the key is gone and nothing is logged; the line appears
  // when an enrolment finds credit already stored.
  if (engine::PlayerPrefs::HasKey(kCredito) && engine::PlayerPrefs::GetInt(kCredito, 0) != 0)
    engine::Debug::Log("Cadastro: crédito " + std::to_string(engine::PlayerPrefs::GetInt(kCredito, 0)) +
                       " de antes do cadastro zerado (o crédito inicial não vale numa máquina de operador)");
  // The zero is written out because a missing credit key would leave room for the start grant.
  engine::PlayerPrefs::SetInt(kCredito, 0);
  engine::PlayerPrefs::SetInt(kInitCredito, 1);
  store::MoneyHistory::MarkAuditStart();  // the credit set aside is no movement of money
}

}  // namespace operator_link
