#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/work_queue.h"
#include "engine/storage/data_folder.h"
#include "host/ads/ad_network.h"
#include "host/device_identity.h"
#include "host/dispatcher.h"
#include "host/embedded_server.h"
#include "host/faults.h"
#include "host/launcher.h"
#include "host/notifications.h"
#include "host/reports/analytics.h"
#include "host/store/test_store.h"

namespace host {

struct DesktopOptions {
  /// A web server that holds a copy of `cdn/`. Without one the embedded server serves `cdnFolder`.
  std::string serverUrl;
  /// No server at all, and no network reported.
  bool offline = false;
  /// Starts no other program: what would have been opened or shown is only remembered.
  bool headless = false;
  std::filesystem::path cdnFolder = engine::DataFolder::programPath() / "cdn";
  std::filesystem::path assetsFolder = engine::DataFolder::assetsPath();
  std::string packageName = "com.vellumark.quest";
  /// What the game's own request to quit does.
  std::function<void()> quit = [] {};
};

/// The phone's side, played by the desktop: while one exists its classes are on the bridge and the engine
/// knows the network and the server. It needs an open `engine::DataFolder`, and must outlive the world.
class Desktop {
 public:
  explicit Desktop(const DesktopOptions& options);
  ~Desktop();

  /// Called around each frame of the world: the stand-ins take their turn then.
  void BeginFrame() { _dispatcher.BeginFrame(); }
  void EndFrame() { _dispatcher.EndFrame(); }

  DeviceIdentity& identity() { return _identity; }
  Faults& faults() { return _faults; }
  Launcher& launcher() { return _launcher; }
  Notifications& notifications() { return _notifications; }

 private:
  /// Takes the classes off the bridge, after the threads that call them have ended.
  struct Registration {
    ~Registration();
  };

  void ConnectNetwork(const DesktopOptions& options);
  void RegisterClasses(const DesktopOptions& options);

  Faults _faults;
  Launcher _launcher;
  Notifications _notifications;
  std::optional<EmbeddedServer> _server;
  DeviceIdentity _identity{engine::DataFolder::File("device_id"), _dispatcher};
  Analytics _analytics{engine::DataFolder::File("logs"), _faults, _dispatcher, _identity};
  AdNetwork _ads{_faults, _dispatcher};
  TestStore _store{engine::DataFolder::File("store_account"), _dispatcher};
  Registration _registration;
  // The threads come last, so that they end before the stand-ins that they call.
  Dispatcher _dispatcher{_faults};
  engine::WorkQueue _uiThread;
};

}  // namespace host
