// The credit packs' purchase flow (see PackStore.h).
#include "free_play/credits/PackStore.h"

#include "infrastructure/CreditLimit.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Records.h"
#include "store/MoneyHistory.h"
#include "store/StoreKeys.h"

using engine::Debug;

// Start gave the service this object's address, so it is detached here even when the owner did not
// call Stop.
PackStore::~PackStore() { Stop(); }

void PackStore::Start() {
  std::vector<engine::ProductDefinition> products;
  for (const CreditPack& p : CreditPacks()) products.push_back({p.id, engine::ProductType::Consumable});
  // The column order is relied on elsewhere: AlreadyCredited reads the transaction as column 0,
  // and Credit appends its values in this same order.
  engine::Records::CreateTable(kCompras, {{"transacao", engine::RecordKind::Text},
                                          {"produto", engine::RecordKind::Text},
                                          {"creditos", engine::RecordKind::Int},
                                          {"credito", engine::RecordKind::Int}});
  // The table is created first because a delivered purchase leads to ProcessPurchase, which reads
  // "compras" and appends to it.
  engine::Purchases::Initialize(this, products);
  started_ = true;
}

void PackStore::Stop() {
  // The owners call Stop from OnDestroy and the destructor calls it again; started_ lets only the
  // first call after a Start detach. Clearing both pointers makes IsInitialized false, so a later
  // buy or restore only logs.
  if (started_) engine::Purchases::Detach(this);
  started_ = false;
  controller_ = nullptr;
  extensions_ = nullptr;
}

void PackStore::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    Debug::Log("BuyProductID FAIL. Not initialized.");
    return;
  }
  const engine::Product* product = controller_->WithId(productId);
  if (!product || !product->availableToPurchase) {
    Debug::Log("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return;
  }
  Debug::Log("Purchasing product asychronously: '" + product->id + "'");
  // This only starts the purchase. The outcome arrives through the listener: ProcessPurchase
  // credits the pack, OnPurchaseFailed reports the error.
  controller_->InitiatePurchase(product->id);
}

void PackStore::RestorePurchases() {
  if (!IsInitialized()) {
    Debug::Log("RestorePurchases FAIL. Not initialized.");
    return;
  }
  if (!engine::Purchases::IsApplePlatform()) {
    Debug::Log("RestorePurchases FAIL. Not supported on this platform. Current = " + engine::Purchases::PlatformName());
    return;
  }
  Debug::Log("RestorePurchases started ...");
  // The callback captures nothing, so an answer that comes after this store is gone does not touch
  // it.
  extensions_->RestoreTransactions([](bool result) {
    Debug::Log(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
               ". If no further messages, no purchases available to restore.");
  });
}

std::string PackStore::PriceOf(const std::string& productId) const {
  const engine::Product* p = controller_ ? controller_->WithId(productId) : nullptr;
  return p ? p->localizedPriceString : "";
}

bool PackStore::AlreadyCredited(const std::string& transactionId) {
  // Asks for as many of the newest rows as the table holds, which is the whole table, so a
  // transaction is recognised however old it is. The cost grows with the number of purchases
  // credited.
  const auto rows = engine::Records::Newest(kCompras, static_cast<int>(engine::Records::Count(kCompras)));
  for (const engine::Record& r : rows)
    if (r.Text(0) == transactionId) return true;
  return false;
}

void PackStore::OnInitialized(engine::StoreController& controller, engine::StoreExtensions& extensions) {
  Debug::Log("OnInitialized: PASS");
  // Both pointers are set before onReady is raised, because the menu's handler calls PriceOf at
  // once and that returns "" while controller_ is null.
  controller_ = &controller;
  extensions_ = &extensions;
  if (onReady) onReady();
}

void PackStore::OnInitializeFailed(engine::InitializationFailureReason reason, const std::string& message) {
  Debug::Log(std::string("OnInitializeFailed InitializationFailureReason:") + engine::ReasonName(reason) +
             (message.empty() ? "" : " " + message));
}

// The result tells the service whether the delivery is finished. Complete ends it: for a credited
// pack, for a repeat, and for an unknown product, which would be no better known next time.
// Pending is returned only when Credit refuses, so the purchase is kept for another delivery.
engine::PurchaseProcessingResult PackStore::ProcessPurchase(const engine::Product& purchased) {
  const CreditPack* pack = PackOf(purchased.id);
  if (!pack) {
    Debug::Log("ProcessPurchase: FAIL. Unrecognized product: '" + purchased.id + "'");
    if (onPurchaseError) onPurchaseError();
    return engine::PurchaseProcessingResult::Complete;
  }
  // This check has to come before Credit, which does not look for the transaction itself. A repeat
  // ends without raising either callback.
  if (AlreadyCredited(purchased.transactionId)) {
    Debug::Log("ProcessPurchase: '" + purchased.id + "' (" + purchased.transactionId + ") já creditado");
    return engine::PurchaseProcessingResult::Complete;
  }
  if (!Credit(*pack, purchased.transactionId)) {
    if (onPurchaseError) onPurchaseError();
    return engine::PurchaseProcessingResult::Pending;
  }
  if (onPackCredited) onPackCredited(*pack);
  return engine::PurchaseProcessingResult::Complete;
}

void PackStore::OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason) {
  if (onPurchaseError) onPurchaseError();
  Debug::Log("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
             "', PurchaseFailureReason: " + engine::ReasonName(reason));
}

bool PackStore::Credit(const CreditPack& pack, const std::string& transactionId) {
  const int before = engine::PlayerPrefs::GetInt(kCredito, 0);
  // The limit is tested before anything is written, so a refusal leaves the balance, the "compras"
  // table and the money history untouched.
  if (!CreditLimit::Fits(before, pack.credits)) {
    Debug::LogError("ProcessPurchase: '" + std::string(pack.id) + "' passaria do crédito máximo (" +
                    std::to_string(CreditLimit::Max()) + "); fica para depois");
    return false;
  }
  // The sum is made in 64 bits, and the cast back to int below relies on the limit check above.
  // With 2000 before and a pack of 20000, the balance and both records get 22000.
  const long long after = static_cast<long long>(before) + pack.credits;
  engine::PlayerPrefs::SetInt(kCredito, static_cast<int>(after));
  engine::Records::Append(kCompras, {transactionId, std::string(pack.id), static_cast<std::int64_t>(pack.credits),
                                     static_cast<std::int64_t>(after)});
  store::MoneyHistory::Append(store::MoneyKind::Purchase, pack.credits, after);
  return true;
}
