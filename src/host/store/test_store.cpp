/*
 * Acts as a store whose steps run through Submit, where the dispatcher gives each the fault to act
 * on. Start hands the game its controller and keeps the listener, to which purchase results go
 * from then on. A purchase runs from ShowSheet to Settle or Cancel. The owned file is the only
 * state that outlasts the run, and Restore reads it back.
 */
#include "host/store/test_store.h"

#include <iterator>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/bridge/definition.h"
#include "engine/scene/template.h"
#include "engine/storage/files.h"
#include "host/store/purchase_sheet.h"

namespace host {
namespace {

using engine::bridge::Definition;
using engine::bridge::Strings;
using std::string;
using Kind = Fault::Kind;

constexpr char kSheet[] = "Store/PurchaseSheet";

}  // namespace

// Binds the store and the argument, which is held by value until the step runs, and leaves the
// fault open for the dispatcher.
template <class Argument>
void TestStore::Submit(void (TestStore::*step)(const Argument&, Kind), Argument argument) {
  _dispatcher.Submit(StandIn::Store, std::bind_front(step, this, std::move(argument)));
}

engine::bridge::Object TestStore::BridgeClass() {
  return Definition("com.vellumark.store.Purchasing")
      .Method("initialize", [this](Strings consumables, Strings nonConsumables, Object listener) {
        _consumables = {consumables.begin(), consumables.end()};
        _nonConsumables = {nonConsumables.begin(), nonConsumables.end()};
        Submit(&TestStore::Start, listener);
      });
}

engine::bridge::Object TestStore::Controller() {
  const Object products =
      Definition("com.vellumark.store.ProductCollection").Method("isAvailable", [this](string id) {
        return _consumables.contains(id) || _nonConsumables.contains(id);
      });
  return Definition("com.vellumark.store.Controller")
      .Method("products", [products] { return products; })
      .Method("initiatePurchase", [this](string id) { Submit(&TestStore::ShowSheet, id); });
}

engine::bridge::Object TestStore::Extensions() {
  return Definition("com.vellumark.store.Extensions").Method("restoreTransactions", [this](Object listener) {
    Submit(&TestStore::Restore, listener);
  });
}

void TestStore::Start(const Object& listener, Kind fault) {
  if (fault != Kind::None)
    return listener.Call("onInitializeFailed",
                         fault == Kind::Refuse ? "PurchasingUnavailable" : "AppNotKnown");
  _listener = listener;
  listener.Call("onInitialized", Controller(), Extensions());
}

void TestStore::ShowSheet(const string& id, Kind fault) {
  // A fault is settled without asking the player, and a sheet that will not load counts as a
  // declined payment.
  if (fault != Kind::None) return Settle(id, fault);
  const auto source = engine::Resources::Load<engine::Template>(kSheet);
  if (!source) return Settle(id, Kind::Fail);
  auto& sheet = source->Instantiate<PurchaseSheet>();
  sheet.object().DontDestroyOnLoad();
  sheet.ShowProduct(id);
  // Buying is a second request to the dispatcher, so Settle gets a fault of its own.
  sheet.onBuy = {this, [=, this] { Submit(&TestStore::Settle, id); }};
  sheet.onCancel = {this, [=, this] { Submit(&TestStore::Cancel, id); }};
}

void TestStore::Cancel(const string& id, Kind /*fault*/) {
  _listener.Call("onPurchaseFailed", id, "UserCancelled");
}

void TestStore::Settle(const string& id, Kind fault) {
  if (fault == Kind::Refuse) return Cancel(id, fault);
  // Own runs just for non-consumables, and before the game is told: a purchase that cannot be
  // noted is declined, as Restore could not find it later.
  if (fault == Kind::Fail || (_nonConsumables.contains(id) && !Own(id)))
    return _listener.Call("onPurchaseFailed", id, "PaymentDeclined");
  _listener.Call("processPurchase", id, /*isRestored=*/false);
}

void TestStore::Restore(const Object& listener, Kind fault) {
  if (fault != Kind::None) return listener.Call("onFinished", false);
  for (const string& id : Owned()) {
    // An owned id that the game did not list as non-consumable at the start is passed over.
    if (_nonConsumables.contains(id)) _listener.Call("processPurchase", id, /*isRestored=*/true);
  }
  listener.Call("onFinished", true);
}

std::set<string> TestStore::Owned() const {
  // A failed read counts as nothing owned. Ids are split at white space, so none may contain any.
  std::istringstream lines(engine::Files::Read(_ownedFile).value_or(""));
  return {std::istream_iterator<string>(lines), {}};
}

bool TestStore::Own(const string& id) const {
  // The whole set is written again, so buying an id twice still leaves one line.
  std::set<string> owned = Owned();
  owned.insert(id);
  string lines;
  for (const string& each : owned) lines += each + "\n";
  return engine::Files::TryWrite(_ownedFile, lines);
}

}  // namespace host
