#pragma once

#include <filesystem>
#include <string>

#include "engine/bridge/object.h"
#include "host/dispatcher.h"

namespace host {

/// The identifier and push libraries. The identifiers are random, made on first use and kept in a file; push
/// messages come from `Deliver`, there being no server to send any. Main thread only.
class DeviceIdentity {
 public:
  DeviceIdentity(std::filesystem::path file, Dispatcher& dispatcher)
      : _file(std::move(file)), _dispatcher(dispatcher) {}

  engine::bridge::Object IdentifierClass();
  engine::bridge::Object PushClass();

  const std::string& uuid();
  /// Whether the identifiers were made in this run.
  bool isFirstLaunch();

  /// Whom the game has told the push library it is.
  const std::string& pushRecipient() const { return _pushRecipient; }
  /// A push message arrives, unless the game has switched them off.
  void Deliver(std::string message);

 private:
  void LoadOrMake();
  void Send(StandIn from, std::string objectName, std::string action, std::string text);

  std::filesystem::path _file;
  Dispatcher& _dispatcher;
  std::string _uuid, _quav, _pushRecipient;
  bool _isFirstLaunch = false;
  bool _pushEnabled = true;
};

}  // namespace host
