/*
 * Runs the game's side of the conversation with the store over the engine bridge.
 * InitStorePurchase keeps the product list and hands the store a listener object, through which
 * the store delivers the two handles that IsInitialized tests. BuyProductByID then starts a
 * purchase and raises a flag, which ProcessPurchase or OnPurchaseFailed lowers before passing the
 * result to IAPListener. The game names a product by its id and the store by its store-specific
 * id, so ids are translated in both directions.
 */
#include "meta/store/iap.h"

#include "engine/bridge/bridge.h"
#include "engine/bridge/definition.h"
#include "framework/log.h"
#include "meta/store/iap_listener.h"

namespace QRN2::IAP {
namespace {

using namespace BaseFramework;
namespace bridge = engine::bridge;

constexpr std::pair<std::string_view, std::string_view> kInitFailures[] = {
    {"PurchasingUnavailable",
     "init fail, Billing disabled! Ask the user if billing is disabled in device settings."},
    {"NoProductsAvailable",
     "init fail, No products available for purchase! Developer configuration error; check product metadata!"},
    {"AppNotKnown", "init fail, Is your App correctly uploaded on the relevant publisher console?"},
};

/// A bridge method that does nothing once `owner` is gone.
template <class... Args>
engine::Callback<Args...> Method(IAP* owner, void (IAP::*method)(Args...)) {
  return {owner, method};
}

}  // namespace

void IAP::InitStorePurchase(std::vector<Product> products) {
  if (IsInitialized()) return;
  const bridge::Object service = bridge::FindClass(kClassName);
  if (!service) return OnInitializeFailed("PurchasingUnavailable");

  // Kept before the call because ProductOf needs the list when the store answers. The loop below
  // reads the member, since `products` has been moved from.
  _products = std::move(products);
  bridge::Strings consumables, nonConsumables;
  for (const Product& product : _products) {
    (product.type == ProductType::Consumable ? consumables : nonConsumables)
        .push_back(product.storeSpecificId());
  }
  service.Call("initialize", consumables, nonConsumables, Listener());
}

bridge::Object IAP::Listener() {
  return bridge::Definition("com.vellumark.store.StoreListener")
      .Method("onInitialized", Method(this, &IAP::OnInitialized))
      .Method("onInitializeFailed", Method(this, &IAP::OnInitializeFailed))
      .Method("processPurchase", Method(this, &IAP::ProcessPurchase))
      .Method("onPurchaseFailed", Method(this, &IAP::OnPurchaseFailed));
}

// Turns the store's id back into the game's product. The reference points into _products, and an
// id that is not in the list throws.
const Product& IAP::ProductOf(const std::string& storeId) const {
  const auto found = std::ranges::find(_products, storeId, &Product::storeSpecificId);
  if (found == _products.end()) throw bridge::Error("the store speaks of an unknown product: " + storeId);
  return *found;
}

void IAP::OnInitialized(bridge::Object controller, bridge::Object extensions) {
  Log::I(this, "OnInitialized Success");
  _controller = std::move(controller);
  _extensions = std::move(extensions);
}

void IAP::OnInitializeFailed(std::string reason) {
  for (const auto& [name, message] : kInitFailures) {
    if (name == reason) Log::E(this, message);
  }
}

// Returns false every time, so that a caller can log its reason and refuse in one expression.
bool IAP::Refuse(std::string_view why) const {
  Log::W(this, why);
  return false;
}

bool IAP::BuyProductByID(const std::string& productId) {
  if (!IsInitialized()) return Refuse("Purchasing fail. Not initialized.");
  if (_isPurchaseInProgress) return Refuse("Purchasing fail. in progress.");

  const auto collection = _controller.Call<bridge::Value>("products");
  Log::I(this, "productCollection:{0}", collection.ToString());
  if (collection.isNull()) return Refuse("BuyProductID: FAIL. productCollection is null");
  const auto product = std::ranges::find(_products, productId, &Product::id);
  // The order of the two tests matters: `product` may be dereferenced only once it is known to be
  // in the list.
  if (product == _products.end() ||
      !collection.As<bridge::Object>().Call<bool>("isAvailable", product->storeSpecificId())) {
    return Refuse(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  }

  Log::I(this, "Purchasing product asychronously: '{0}'", productId);
  _controller.Call("initiatePurchase", product->storeSpecificId());
  // Raised after the call, which is early enough because the answer never comes in the same frame.
  // If the call throws, the flag stays down and does not block the next attempt.
  _isPurchaseInProgress = true;
  return true;
}

void IAP::ProcessPurchase(std::string storeId, bool isRestored) {
  // A restored product answers no BuyProductByID call, so it leaves the flag of a running purchase
  // alone. The flag is lowered before ProductOf, which can throw; otherwise later purchases would
  // be refused as in progress.
  if (!isRestored) _isPurchaseInProgress = false;
  if (_restoreState == RestoreState::Start) _restoreState = RestoreState::Success;
  const Product& product = ProductOf(storeId);
  Log::I(this, "IAP Purchase OK: {0}", product.id);
  IAPListener& listener = IAPListener::instance();
  isRestored ? listener.OnPurchaseRestored(product) : listener.OnPurchaseSuccess(product);
}

void IAP::OnPurchaseFailed(std::string storeId, PurchaseFailureReason reason) {
  _isPurchaseInProgress = false;
  IAPListener::instance().OnPurchaseFailed(ProductOf(storeId), reason);
  Log::I(this, "OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", storeId, reason);
}

void IAP::RestorePurchases(engine::Callback<bool> finish) {
  // Refuse yields false, so `finish` still gets its answer when there is no store.
  if (!IsInitialized()) return finish(Refuse("Purchasing fail. Not initialized."));
  _restoreState = RestoreState::Start;
  _extensions.Call(
      "restoreTransactions",
      bridge::Definition("com.vellumark.store.RestoreListener").Method("onFinished", finish).Build());
}

void IAP::OnTransactionsRestored(bool /*success*/) { Log::I(this, "Transactions restored."); }

void IAP::OnDeferred(const Product& product) { Log::I(this, "Purchase deferred: {0}", product.id); }

}  // namespace QRN2::IAP
