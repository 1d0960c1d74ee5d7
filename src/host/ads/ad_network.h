#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/bridge/object.h"
#include "host/dispatcher.h"

namespace engine {
class Object;
}

namespace host {

/// The advertising SDK, with nothing to serve but the built-in sample ads. A placement's kind is the first
/// word of its id: "banner", "interstitial" or, otherwise, a rewarded video.
///
/// Under a fault it has no ads (refuse), fails to start and breaks off each full-screen ad (fail), or puts
/// off every request.
class AdNetwork : public engine::Referable {
 public:
  AdNetwork(const Faults& faults, Dispatcher& dispatcher) : _faults(faults), _dispatcher(dispatcher) {}

  std::vector<engine::bridge::Object> BridgeClasses();

 private:
  using Object = engine::bridge::Object;

  Object SdkClass();
  Object BannerClass();
  Object ConfigBuilderClass();
  Object NewConfig();

  void Submit(Dispatcher::Request request) { _dispatcher.Submit(StandIn::Ads, std::move(request)); }

  bool IsValid(const std::string& id) const;
  void SetLoaded(const std::string& id, bool loaded);

  void Start(const Object& listener, Fault::Kind fault);
  void Load(const std::string& id, Fault::Kind fault);
  void Show(const std::string& id, Fault::Kind fault);
  void ShowBanner(const std::string& id, bool atTop, int offset);
  void HideBanner(const std::string& id);
  void Reset();

  /// Calls back the placement's listener.
  template <class... Args>
  void Tell(const std::string& id, const char* callback, Args... args);

  const Faults& _faults;
  Dispatcher& _dispatcher;
  std::map<std::string, engine::Ref<engine::Object>> _banners;
  bool _isShowing = false;

  mutable std::mutex _mutex;  ///< For these two, which callers reach on their own threads.
  std::map<std::string, Object> _listeners;
  std::set<std::string> _loaded;
};

}  // namespace host
