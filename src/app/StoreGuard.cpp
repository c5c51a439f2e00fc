// The store guard. Order matters: the lock comes first, so that a second program never opens the
// file (nor moves a damaged one aside under the first); then the open, then the fresh-store mark,
// then the money keys. Nothing here writes money: an out-of-service store is left as it was found.
#include "app/StoreGuard.h"

#include <vector>

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "store/FreshStoreMarker.h"
#include "store/MoneyKeysCheck.h"

namespace app {

namespace {

using engine::StoreFault;
using Kind = StoreVerdict::Kind;

// What an operator reads on the screen for a store file that cannot be used.
std::string MotivoDe(StoreFault fault) {
  switch (fault) {
    case StoreFault::NoPath: return "nenhum arquivo de loja foi indicado.";
    case StoreFault::ParentIsFile: return "o caminho da loja passa por um arquivo que não é uma pasta.";
    case StoreFault::PathIsFolder: return "o caminho da loja é uma pasta, não um arquivo.";
    case StoreFault::ReadOnlyFolder: return "a pasta da loja é somente leitura: nada pode ser gravado nela.";
    case StoreFault::ReadOnlyFile: return "o arquivo da loja é somente leitura: nada pode ser gravado nele.";
    case StoreFault::Damaged: return "o arquivo da loja está danificado.";
    case StoreFault::InUse: return "a loja está em uso por outro programa.";
    case StoreFault::None:
    case StoreFault::Other: break;
  }
  return "o arquivo da loja não pode ser aberto.";
}

StoreVerdict OutOfService(std::string motivo, std::string detalhe) {
  return {Kind::OutOfService, std::move(motivo), std::move(detalhe)};
}

// The fresh store that replaced a damaged one, until the operator accepts it.
std::optional<StoreVerdict> CheckFreshStore(bool accept) {
  const std::optional<std::string> aside = FreshStoreMarker::Pending();
  if (!aside) return std::nullopt;
  if (accept) {
    FreshStoreMarker::Accept();
    return std::nullopt;
  }
  return OutOfService("o arquivo da loja estava danificado e foi movido para " + *aside +
                          ". A loja nova não tem o crédito nem os medidores da antiga. Para jogar com a "
                          "loja nova, o operador reinicia o jogo com --accept-fresh-store.",
                      "damaged store moved aside to " + *aside);
}

// The money keys, each bad one logged with its stored value.
std::optional<StoreVerdict> CheckMoneyKeys(const std::string& path) {
  const std::vector<MoneyKeyProblem> problems = MoneyKeysCheck::Run();
  if (problems.empty()) return std::nullopt;
  std::string chaves, detalhe;
  for (const MoneyKeyProblem& p : problems) {
    engine::Debug::LogError("Loja " + path + ": " + MoneyKeysCheck::Describe(p));
    chaves += (chaves.empty() ? "" : ", ") + p.key + " = '" + p.value + "' (" + p.kind + ")";
    detalhe += (detalhe.empty() ? "" : "; ") + MoneyKeysCheck::Describe(p);
  }
  return OutOfService("a loja guarda valores de dinheiro inválidos: " + chaves +
                          ". O operador precisa reparar a loja.",
                      detalhe);
}

}  // namespace

StoreVerdict StoreGuard::Open(const std::string& path, bool acceptFreshStore) {
  if (path == ":memory:") {
    engine::PlayerPrefs::Open(path);
    return {};
  }
  lock_ = engine::StoreLock::Take(path);
  if (lock_.status() == engine::StoreLock::Status::Busy)
    return {Kind::Refused, MotivoDe(StoreFault::InUse), lock_.reason() + "; this run does not start"};
  if (lock_.status() != engine::StoreLock::Status::Held) {
    engine::PlayerPrefs::Open(":memory:");  // the file stays untouched without its lock
    return OutOfService(MotivoDe(lock_.fault()), lock_.reason());
  }
  return OpenLocked(path, acceptFreshStore);
}

StoreVerdict StoreGuard::OpenLocked(const std::string& path, bool acceptFreshStore) {
  engine::PlayerPrefs::Open(path, FreshStoreMarker::kKey);
  const engine::PrefsOpenReport& report = engine::PlayerPrefs::LastOpen();
  if (report.status == engine::PrefsOpenStatus::Unavailable)
    return OutOfService(MotivoDe(report.fault), report.reason);
  if (auto fresh = CheckFreshStore(acceptFreshStore)) return *fresh;
  if (auto money = CheckMoneyKeys(path)) return *money;
  return {};
}

}  // namespace app
