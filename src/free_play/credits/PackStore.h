// The purchase flow of the credit packs, shared by the menu (with its pop-ups) and the game's
// store handler (without): registers the six packs with the purchase service, buys and restores
// with the log lines players' support reads, and credits a completed pack to "credito" exactly
// once per transaction. Every credited transaction is a row of the record table "compras"
// (transaction, product, credits, balance after), written in the same frame as the credit, so a
// purchase the service delivers again after a crash is recognised and not credited twice.
#pragma once
#include <functional>
#include <string>

#include "free_play/credits/CreditPacks.h"
#include "platform/Purchases.h"

class PackStore : public engine::StoreListener {
 public:
  // Record table of the credited purchases.
  static constexpr const char* kCompras = "compras";

  // Raised after a known pack was credited (the menu's purchase pop-up).
  std::function<void(const CreditPack&)> onPackCredited;
  // Raised by a failed purchase, a completed purchase of an unknown product, or one that would
  // pass the maximum credit (kept for later).
  std::function<void()> onPurchaseError;
  // Raised when the service is ready (the menu writes its prices then).
  std::function<void()> onReady;

  ~PackStore() override;

  // Registers the six packs as consumables and initializes the service with this listener.
  void Start();
  // Detaches from the service (the owner goes).
  void Stop();
  // True once the service handed over its controller and extensions.
  bool IsInitialized() const { return controller_ && extensions_; }
  // Buys the product (logs why when it cannot start).
  void BuyProductID(const std::string& productId);
  // Restores earlier purchases where the platform offers it; logs either way.
  void RestorePurchases();
  // The product's price text in the store's culture ("" before the service is ready).
  std::string PriceOf(const std::string& productId) const;
  // True when the transaction is in "compras" already.
  static bool AlreadyCredited(const std::string& transactionId);

  void OnInitialized(engine::StoreController& controller, engine::StoreExtensions& extensions) override;
  void OnInitializeFailed(engine::InitializationFailureReason reason, const std::string& message) override;
  engine::PurchaseProcessingResult ProcessPurchase(const engine::Product& purchased) override;
  void OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason) override;

 private:
  // Adds the pack's credits to "credito" (read with default 0) and records the transaction; false
  // when the balance would pass the maximum credit (CreditLimit): the purchase then stays with the
  // service, undelivered, and comes again at the next start.
  bool Credit(const CreditPack& pack, const std::string& transactionId);

  engine::StoreController* controller_ = nullptr;
  engine::StoreExtensions* extensions_ = nullptr;
  bool started_ = false;
};
