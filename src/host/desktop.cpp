/*
 * Builds the phone's side in two steps: first the engine learns of the network and the server's
 * address, then the classes go on the bridge. Many of those classes keep references to members of
 * the desktop, so they are valid only while it lives. Teardown relies on the order in which the
 * members are declared.
 */
#include "host/desktop.h"

#include "engine/bridge/bridge.h"
#include "engine/net/network.h"
#include "host/device_classes.h"
#include "host/hash_map.h"
#include "host/reports/crash_reports.h"

namespace host {

namespace Network = engine::Network;

Desktop::Desktop(const DesktopOptions& options)
    : _launcher(options.headless, _faults),
      _notifications(engine::DataFolder::File("notifications.json"), _launcher, _faults) {
  ConnectNetwork(options);
  RegisterClasses(options);
}

Desktop::~Desktop() {
  // Comes before any member is destroyed: a thread held up by a stall would otherwise never end,
  // and joining it would hang.
  _faults.LiftAll();
  Network::set_serverUrl({});
  Network::set_reachability(Network::Reachability::LocalArea);
}

Desktop::Registration::~Registration() { engine::bridge::UnregisterAll(); }

void Desktop::ConnectNetwork(const DesktopOptions& options) {
  using enum Network::Reachability;
  Network::set_reachability(options.offline ? NotReachable : LocalArea);
  if (options.offline) return;
  // The embedded server already listens when `emplace` returns, so its address can be used at
  // once.
  Network::set_serverUrl(options.serverUrl.empty() ? _server.emplace(options.cdnFolder, _faults).url()
                                                   : options.serverUrl);
}

void Desktop::RegisterClasses(const DesktopOptions& options) {
  using engine::bridge::Register;
  Register(PlayerClass(options.packageName, _uiThread, _launcher));
  Register(HashMapClass());
  Register(LogClass());
  Register(LocaleClass(_faults));
  Register(AssetBytesClass(options.assetsFolder, _faults));
  Register(QuitClass(options.quit));
  Register(ShareClass(_launcher));
  Register(_notifications.BridgeClass());
  Register(_identity.IdentifierClass());
  Register(_identity.PushClass());
  Register(_store.BridgeClass());
  Register(_analytics.AppClass());
  Register(_analytics.SocialClass());
  Register(_analytics.AttributionClass());
  std::ranges::for_each(CrashReportClasses(engine::DataFolder::File("logs/crashes.jsonl")), Register);
  std::ranges::for_each(_ads.BridgeClasses(), Register);
}

}  // namespace host
