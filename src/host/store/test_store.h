#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/base/ref.h"
#include "engine/bridge/object.h"
#include "host/dispatcher.h"

namespace host {

/// The app store, selling for nothing. A purchase shows a sheet to buy or cancel; non-consumables are noted
/// in `ownedFile`, which stands for the player's store account. Main thread only.
///
/// Under a fault it will not start, and cancels purchases (refuse) or declines them (fail), or puts off every
/// answer.
class TestStore : public engine::Referable {
 public:
  TestStore(std::filesystem::path ownedFile, Dispatcher& dispatcher)
      : _ownedFile(std::move(ownedFile)), _dispatcher(dispatcher) {}

  engine::bridge::Object BridgeClass();

 private:
  using Object = engine::bridge::Object;

  template <class Argument>
  void Submit(void (TestStore::*step)(const Argument&, Fault::Kind), Argument argument);
  Object Controller();
  Object Extensions();

  void Start(const Object& listener, Fault::Kind fault);
  void ShowSheet(const std::string& id, Fault::Kind fault);
  void Cancel(const std::string& id, Fault::Kind fault);
  void Settle(const std::string& id, Fault::Kind fault);
  void Restore(const Object& listener, Fault::Kind fault);
  std::set<std::string> Owned() const;
  bool Own(const std::string& id) const;

  std::filesystem::path _ownedFile;
  Dispatcher& _dispatcher;
  Object _listener;
  std::set<std::string> _consumables, _nonConsumables;
};

}  // namespace host
