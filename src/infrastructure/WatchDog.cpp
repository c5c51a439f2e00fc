// The value watchdog: symbol caps, the payout-rate guard and the pending-prize restore.
#include "infrastructure/WatchDog.h"

#include <algorithm>
#include <string>

#include "infrastructure/CreditLimit.h"

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "store/Database.h"
#include "store/GameHistory.h"
#include "store/MoneyHistory.h"
#include "store/StoreKeys.h"

using engine::Debug;
using engine::PlayerPrefs;

WatchDog* WatchDog::instance = nullptr;

WatchDog::WatchDog() = default;

WatchDog::~WatchDog() {
  StopListening();
  if (instance == this) instance = nullptr;
}

WatchDog* WatchDog::Instance() {
  if (instance == nullptr) instance = engine::GameObject::FindObjectOfType<WatchDog>();
  return instance;
}

void WatchDog::Awake() {
  valueLimitsDictionary.clear();
  for (const ValueLimit& entry : valueLimits) {
    auto [it, added] = valueLimitsDictionary.emplace(entry.value, entry.limit);
    if (!added) {
      Debug::LogError("WatchDog: valor " + std::to_string(entry.value) +
                      " repetido em valueLimits (limite " + std::to_string(entry.limit) +
                      " ignorado, vale o primeiro: " + std::to_string(it->second) + ")");
    }
  }
  StopListening();
  listenerId_ = Debug::AddListener([this](engine::LogType type, const std::string&) {
    if (type == engine::LogType::Exception && !canPlay) RestorePremio();
  });
}

void WatchDog::OnDestroy() {
  StopListening();
  if (instance == this) instance = nullptr;
}

void WatchDog::StopListening() {
  if (listenerId_ != 0) Debug::RemoveListener(listenerId_);
  listenerId_ = 0;
}

void WatchDog::LimitValues(int* cells, std::size_t rows, std::size_t cols) {
  if (cells == nullptr || valueLimitsDictionary.empty()) return;
  std::map<int, int> counts;
  for (std::size_t i = 0; i < rows * cols; ++i) {
    const int value = cells[i];
    if (value == minorValue) continue;
    auto limit = valueLimitsDictionary.find(value);
    if (limit == valueLimitsDictionary.end()) continue;
    int& count = counts[value];
    if (count < limit->second) {
      ++count;
    } else {
      cells[i] = minorValue;
    }
  }
}

bool WatchDog::MaxRateWasExtrapolated(int prize) {
  const long long saida = PlayerPrefs::GetInt(kSaida, 0);
  const long long entrada = PlayerPrefs::GetInt(kEntrada, 0);
  const long long credito = PlayerPrefs::GetInt(kCredito, 0);
  const float rate = entrada > 0 ? static_cast<float>(prize + saida + credito) /
                                       static_cast<float>(entrada)
                                 : 0.0f;
  return rate > maxRate;
}

void WatchDog::ChangeAnyToMinorValue(int* cells, std::size_t rows, std::size_t cols) {
  if (cells == nullptr || rows == 0 || cols == 0) return;
  const bool anyOther =
      std::any_of(cells, cells + rows * cols, [this](int v) { return v != minorValue; });
  if (!anyOther) return;
  for (;;) {
    const std::size_t i = static_cast<std::size_t>(random_.Next(static_cast<int>(rows)));
    const std::size_t j = static_cast<std::size_t>(random_.Next(static_cast<int>(cols)));
    int& cell = cells[i * cols + j];
    if (cell != minorValue) {
      cell = minorValue;
      return;
    }
  }
}

bool WatchDog::TakeRecoveryTurn() {
  const bool turn = recoveryTurn_;
  recoveryTurn_ = false;
  return turn;
}

void WatchDog::RestorePremio() {
  recoveryTurn_ = true;
  const int premio = PlayerPrefs::GetInt(kPremioPendente, 0);
  if (premio <= 0) {
    BookInterruptedRound(0);
    return;
  }
  const int credito = PlayerPrefs::GetInt(kCredito, 0);
  const int part = CreditLimit::CollectablePart(credito, premio);
  if (part < premio) {
    Debug::LogWarning("Premio pendente de " + std::to_string(premio - part) + " retido: o credito " +
                      std::to_string(credito) + " passaria do maximo (" + std::to_string(CreditLimit::Max()) +
                      "); aguarda um pagamento");
  }
  if (part <= 0) return;
  // Only the part moved is booked, like a collection (prize meter and prize total), so the meters
  // account for every credit the player holds; the store's additions never wrap. All in one
  // frame: the store commits them together.
  Database store;
  PlayerPrefs::SetInt(kCredito, credito + part);  // at most the maximum, an int
  PlayerPrefs::SetInt(kPremioPendente, premio - part);
  store.SetLeitura(kMeterPremio, part);
  store.IncreasePremiado(part);
  store::MoneyHistory::Append(store::MoneyKind::RestoredPrize, part, credito + part);
  if (part == premio) BookInterruptedRound(part);
  PlayerPrefs::Save();
}

void WatchDog::BookInterruptedRound(int credited) {
  // A round cut short after its evaluation: its prize (if any) is the one just restored. A round
  // cut short before its evaluation stays in progress for the round recovery.
  std::optional<store::GameRound> round = store::GameHistory::InProgress();
  if (!round || round->stage != store::RoundStage::Evaluated) return;
  round->prize += credited;
  round->creditAfter = PlayerPrefs::GetInt(kCredito, 0);
  // A round that still owes a bonus game or its pool step stays in progress: the game scene
  // resumes it.
  if (!store::GameHistory::BonusesToResume(*round) && !store::GameHistory::PoolsOwed(*round))
    round->stage = store::RoundStage::Booked;
  store::GameHistory::Update(*round);
}
