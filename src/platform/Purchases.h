// The in-app purchase service: consumable products by identifier, a purchase flow that ends in a
// completed or failed purchase, and restoring. The game talks to it through StoreListener,
// StoreController and StoreExtensions, so a real app store could stand behind the same faces.
//
// The one service shipped is the app's own store dialog (PurchasesDialog.cpp): a panel naming the
// pack and its price in the device's culture, with Buy and Cancel. Every purchase is an order in
// the store file's record table "iap_pedidos"; a delivered purchase becomes consumed (a row of
// "iap_consumidos") only after the listener said Complete and the frame of that answer was
// committed. An order that was never consumed (the program died between the purchase and the
// credit, or between the credit and the consumption) is delivered again, once, to the next
// listener that initializes. The listener must tell a redelivered transaction it has already
// credited by its transaction identifier.
//
// Settings (docs/CONFIG.md): "purchases.fail" makes every purchase fail (tests), "purchases.prices"
// maps product identifiers to prices, "purchases.culture" names the culture of the prices (default:
// the device's, from LANG), "purchases.deliverySeconds" delays the delivery of a bought product.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How a product is used up.
enum class ProductType { Consumable, NonConsumable };

// Why the service could not start.
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
// Name of a reason ("PurchasingUnavailable", ...).
const char* ReasonName(InitializationFailureReason reason);

// Why a purchase failed.
enum class PurchaseFailureReason {
  PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid, UserCancelled,
  PaymentDeclined, DuplicateTransaction, Unknown
};
// Name of a reason ("UserCancelled", "PaymentDeclined", ...).
const char* ReasonName(PurchaseFailureReason reason);

// A product the game registers.
struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

// A product as the store knows it; on a purchase also the transaction that bought it.
struct Product {
  std::string id;                // the identifier the game registered ("20000_credits")
  std::string storeSpecificId;   // the store's own identifier of the product
  bool availableToPurchase = false;
  double localizedPrice = 0;     // price in the store's currency
  std::string localizedPriceString;  // the price written in the store's culture, no currency sign
  std::string transactionId;     // "" outside a purchase
};

// What the listener answers to a delivered purchase.
enum class PurchaseProcessingResult { Complete, Pending };

// The store once it is ready: products and purchases.
class StoreController {
 public:
  virtual ~StoreController() = default;
  // The product of this identifier, or null.
  virtual const Product* WithId(std::string_view id) const = 0;
  // Every product, in registration order.
  virtual std::vector<Product> All() const = 0;
  // Starts buying the product (the store's dialog); the listener hears how it ends.
  virtual void InitiatePurchase(std::string_view id) = 0;
  // Consumes a purchase the listener answered Pending to earlier.
  virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

// Platform extras: restoring earlier transactions, on the platforms whose store offers it.
class StoreExtensions {
 public:
  virtual ~StoreExtensions() = default;
  // Restores earlier transactions; done(result) follows. Does nothing where not supported.
  virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

// The game's side of the service.
class StoreListener {
 public:
  virtual ~StoreListener() = default;
  // The service is ready; both stay valid while the listener is attached.
  virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
  // The service could not start.
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  // A purchase completed (or is delivered again after a restart): the product with its
  // transaction. Complete consumes it once the frame is committed; Pending keeps it for
  // ConfirmPendingPurchase.
  virtual PurchaseProcessingResult ProcessPurchase(const Product& purchased) = 0;
  // A purchase failed or was cancelled.
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class Purchases {
 public:
  // Record tables of the orders and of the consumed transactions.
  static constexpr const char* kOrders = "iap_pedidos";
  static constexpr const char* kConsumed = "iap_consumidos";

  // Registers the products and attaches the listener (replacing an earlier one); it hears
  // OnInitialized (or OnInitializeFailed) in a later frame, then the purchases still to deliver.
  static void Initialize(StoreListener* listener, const std::vector<ProductDefinition>& products);
  // Detaches the listener (its object goes); undelivered purchases wait for the next one.
  static void Detach(StoreListener* listener);
  // The platform's name as restore logs give it ("LinuxPlayer").
  static std::string PlatformName();
  // True on Apple phones and desktops, where restoring is offered.
  static bool IsApplePlatform();
  // The culture prices are written in: "purchases.culture", else the device's (LANG), else pt-BR.
  static std::string PriceCulture();
};

}  // namespace engine
