// The app's own purchase service (see Purchases.h): the product list with prices from the
// settings, the store dialog (pack, price, COMPRAR / CANCELAR), the orders and consumptions in the
// store file's record tables, and the delivery of bought and undelivered purchases. The service
// lives on a kept object "(loja)" for the run; the dialog lives in the scene in front.
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "platform/Button.h"
#include "platform/Config.h"
#include "platform/Engine.h"
#include "platform/Formats.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Purchases.h"
#include "platform/Records.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"

namespace engine {

namespace {

// Prices of the products the settings do not price.
const std::map<std::string, double, std::less<>> kDefaultPrices = {
    {"20000_credits", 0.99},   {"50000_credits", 1.99},   {"100000_credits", 3.99},
    {"200000_credits", 6.99},  {"500000_credits", 14.99}, {"1000000_credits", 24.99}};
// Draw and pointer layers of the dialog: over every screen of the game.
constexpr int kDialogLayer = 60 * SpriteRenderer::kOrdersPerLayer;
constexpr int kDialogSortingLayer = 60;

double PriceOf(const std::string& id) {
  const auto found = kDefaultPrices.find(id);
  return Config::Value<double>("purchases.prices." + id, found == kDefaultPrices.end() ? 0.99 : found->second);
}

// "20000_credits" -> "20000 CRÉDITOS"; other identifiers as they are.
std::string Title(const std::string& id) {
  const std::string suffix = "_credits";
  if (id.size() > suffix.size() && id.ends_with(suffix)) return id.substr(0, id.size() - suffix.size()) + " CRÉDITOS";
  return id;
}

Text* AddText(GameObject* parent, const std::string& name, Vec2 pos, const std::string& text, float size, Color color) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform.localPosition = pos;
  auto* t = o->AddComponent<Text>(text);
  t->fontSize = size;
  t->color = color;
  t->size = {440, size * 1.6f};
  t->layer = kDialogLayer + 20;
  return t;
}

Button* AddButton(GameObject* parent, const std::string& name, Vec2 pos, const char* picture,
                  std::function<void()> onClick) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform.localPosition = pos;
  auto* image = o->AddComponent<SpriteRenderer>(Resources::LoadSprite(picture));
  image->sortingLayer = kDialogSortingLayer;
  image->sortingOrder = 10;
  image->size = {200, 54};
  auto* button = o->AddComponent<Button>(Vec2{200, 54});
  button->layer = kDialogLayer + 2;
  button->onClick.AddListener(std::move(onClick));
  return button;
}

}  // namespace

// The store dialog of one purchase; tells its owner how it ended (true: bought), once. Going with
// its scene before an answer counts as a cancel.
class StoreDialog : public Component {
 public:
  std::function<void(bool)> decided;

  void Decide(bool bought) {
    if (!decided) return;
    auto done = std::move(decided);
    decided = nullptr;
    GameObject::Destroy(gameObject());
    done(bought);
  }
  void OnDestroy() override { Decide(false); }
};

// The service itself (one for the run).
class StoreService : public Component, public StoreController, public StoreExtensions {
 public:
  static StoreService* instance;

  StoreListener* listener = nullptr;
  std::vector<Product> products;
  long long initFrame = -1;  // the listener hears OnInitialized in a frame after this one

  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  void Attach(StoreListener* l, const std::vector<ProductDefinition>& defs) {
    listener = l;
    products.clear();
    for (const ProductDefinition& d : defs)
      products.push_back({d.id, "morvane." + d.id, true, PriceOf(d.id),
                          FormatNumber(PriceOf(d.id), Purchases::PriceCulture(), 2), ""});
    tablesReady_ = Records::CreateTable(Purchases::kOrders, {{"transacao", RecordKind::Text}, {"produto", RecordKind::Text}}) &&
                   Records::CreateTable(Purchases::kConsumed, {{"transacao", RecordKind::Text}});
    initFrame = Time::frameCount();
  }

  void Update() override {
    AppendConsumptions();
    if (initFrame >= 0 && Time::frameCount() > initFrame) {
      initFrame = -1;
      if (listener) Ready();
    }
    DeliverDue();
  }

  // ---- StoreController ----
  const Product* WithId(std::string_view id) const override {
    for (const Product& p : products)
      if (p.id == id) return &p;
    return nullptr;
  }
  std::vector<Product> All() const override { return products; }
  void InitiatePurchase(std::string_view id) override;
  void ConfirmPendingPurchase(const Product& product) override {
    if (!pendingConfirm_.erase(product.transactionId)) return;
    consume_.push_back({product.transactionId, Time::frameCount()});
  }

  // ---- StoreExtensions ----
  void RestoreTransactions(std::function<void(bool)> done) override {
    if (Purchases::IsApplePlatform() && done) done(true);
  }

 private:
  struct Delivery {
    std::string transaction, product;
    long long afterFrame;  // delivered in a later frame than this (its order is committed by then)
    double at;             // and not before this engine time
  };

  void Ready() {
    if (!tablesReady_) {
      listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "the store file keeps no orders");
      return;
    }
    listener->OnInitialized(*this, *this);
    QueueUndelivered();
  }

  // Orders of earlier frames or runs that were never consumed and are not on their way.
  void QueueUndelivered() {
    std::set<std::string> done;
    for (const Record& r : Records::Newest(Purchases::kConsumed, static_cast<int>(Records::Count(Purchases::kConsumed))))
      done.insert(r.Text(0));
    for (const auto& [tx, frame] : consume_) done.insert(tx);
    for (const Delivery& d : deliveries_) done.insert(d.transaction);
    done.insert(pendingConfirm_.begin(), pendingConfirm_.end());
    auto orders = Records::Newest(Purchases::kOrders, static_cast<int>(Records::Count(Purchases::kOrders)));
    for (auto it = orders.rbegin(); it != orders.rend(); ++it)
      if (!done.count(it->Text(0))) {
        Debug::Log("Loja: compra não entregue " + it->Text(0) + " (" + it->Text(1) + ") entregue de novo");
        deliveries_.push_back({it->Text(0), it->Text(1), Time::frameCount(), 0});
      }
  }

  void DeliverDue() {
    if (!listener) return;
    std::vector<Delivery> due;
    std::erase_if(deliveries_, [&](const Delivery& d) {
      const bool ready = Time::frameCount() > d.afterFrame && Time::time() >= d.at;
      if (ready) due.push_back(d);
      return ready;
    });
    for (const Delivery& d : due) Deliver(d);
  }

  void Deliver(const Delivery& d) {
    Product p = WithId(d.product) ? *WithId(d.product) : Product{d.product, "morvane." + d.product, false, 0, "", ""};
    p.transactionId = d.transaction;
    if (listener->ProcessPurchase(p) == PurchaseProcessingResult::Complete)
      consume_.push_back({d.transaction, Time::frameCount()});
    else
      pendingConfirm_.insert(d.transaction);
  }

  // A purchase is consumed in a frame after the listener's answer: the answer's credit is in the
  // store file by then.
  void AppendConsumptions() {
    std::erase_if(consume_, [](const std::pair<std::string, long long>& c) {
      if (Time::frameCount() <= c.second) return false;
      Records::Append(Purchases::kConsumed, {c.first});
      return true;
    });
  }

  void Bought(const std::string& id) {
    // Rows are never removed, so the order's number is unique in its store file.
    const std::string tx = "MV" + std::to_string(Records::Count(Purchases::kOrders) + 1) + "-" +
                           std::to_string(Time::frameCount());
    if (!Records::Append(Purchases::kOrders, {tx, id})) {
      if (listener) listener->OnPurchaseFailed(*WithId(id), PurchaseFailureReason::Unknown);
      return;
    }
    Debug::Log("Loja: pedido " + tx + " (" + id + ")");
    deliveries_.push_back({tx, id, Time::frameCount(), Time::time() + Config::Value<double>("purchases.deliverySeconds", 0.0)});
  }

  StoreDialog* OpenDialog(const Product& p);

  bool tablesReady_ = false;
  StoreDialog* dialog_ = nullptr;
  std::vector<Delivery> deliveries_;
  std::vector<std::pair<std::string, long long>> consume_;  // transaction, frame of the answer
  std::set<std::string> pendingConfirm_;

 public:
  // How the dialog of the product ended.
  void Decided(const std::string& id, bool bought) {
    dialog_ = nullptr;
    const Product* p = WithId(id);
    if (!p) return;
    if (!bought) {
      if (listener) listener->OnPurchaseFailed(*p, PurchaseFailureReason::UserCancelled);
    } else if (Config::Value<bool>("purchases.fail", false)) {
      if (listener) listener->OnPurchaseFailed(*p, PurchaseFailureReason::PaymentDeclined);
    } else {
      Bought(id);
    }
  }
};

StoreService* StoreService::instance = nullptr;

void StoreService::InitiatePurchase(std::string_view id) {
  const Product* p = WithId(id);
  if (!p) return;
  if (dialog_) {
    if (listener) listener->OnPurchaseFailed(*p, PurchaseFailureReason::ExistingPurchasePending);
    return;
  }
  dialog_ = OpenDialog(*p);
}

StoreDialog* StoreService::OpenDialog(const Product& p) {
  GameObject* root = GameObject::Create("LojaDialogo");
  root->transform.localPosition = {400, 300};
  auto* guard = root->AddComponent<Button>(Vec2{800, 600});  // takes every tap behind the dialog
  guard->layer = kDialogLayer;
  auto* panel = root->AddComponent<SpriteRenderer>(Resources::LoadSprite("Loja/painel"));
  panel->sortingLayer = kDialogSortingLayer;
  panel->size = {480, 340};
  AddText(root, "LojaTitulo", {0, -125}, "LOJA MORVANE", 24, Color::Hex(0xffd27a));
  AddText(root, "LojaProduto", {0, -60}, Title(p.id), 34, Color::Hex(0xf4f0ff));
  AddText(root, "LojaPreco", {0, -5}, "Preço: " + p.localizedPriceString, 26, Color::Hex(0xffd27a));
  auto* dialog = root->AddComponent<StoreDialog>();
  const std::string id = p.id;
  dialog->decided = [id](bool bought) {
    if (instance) instance->Decided(id, bought);
  };
  AddButton(root, "LojaComprar", {-110, 95}, "Loja/comprar", [dialog] { dialog->Decide(true); });
  AddButton(root, "LojaCancelar", {110, 95}, "Loja/cancelar", [dialog] { dialog->Decide(false); });
  return dialog;
}

const char* ReasonName(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  return "Unknown";
}

const char* ReasonName(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  return "Unknown";
}

void Purchases::Initialize(StoreListener* listener, const std::vector<ProductDefinition>& products) {
  if (!StoreService::instance) {
    GameObject* o = GameObject::Create("(loja)");
    GameObject::DontDestroyOnLoad(o);
    StoreService::instance = o->AddComponent<StoreService>();
  }
  StoreService::instance->Attach(listener, products);
}

void Purchases::Detach(StoreListener* listener) {
  if (StoreService::instance && StoreService::instance->listener == listener) StoreService::instance->listener = nullptr;
}

std::string Purchases::PlatformName() { return "LinuxPlayer"; }

bool Purchases::IsApplePlatform() { return false; }

std::string Purchases::PriceCulture() {
  std::string culture = Config::Value("purchases.culture", "");
  if (culture.empty()) {
    const char* lang = std::getenv("LANG");
    culture = lang ? lang : "";
    culture = culture.substr(0, culture.find_first_of(".@"));
    if (culture == "C" || culture == "POSIX") culture.clear();
  }
  return culture.empty() || !IsKnownCulture(culture) ? "pt-BR" : NormalizeCultureName(culture);
}

}  // namespace engine
