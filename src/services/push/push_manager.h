#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "framework/singleton.h"
#include "services/push/push_bridge.h"

namespace Push {

/// Gets a message that arrives while the game is on the screen.
using OnPushMsgForeground = engine::Callback<const std::string&>;

struct PushSettings {
  bool IsDebug = false;
  Push::OnPushMsgForeground OnPushMsgForeground;

  PushSettings& SetDebug(bool debug) {
    IsDebug = debug;
    return *this;
  }
  PushSettings& SetOnPushMsgForeground(Push::OnPushMsgForeground callback) {
    OnPushMsgForeground = std::move(callback);
    return *this;
  }
};

/// The game's side of push messages: their receiver, and the calls to the native library.
class PushManager : public BaseFramework::Singleton<PushManager> {
 public:
  /// Once. Before it the other calls do nothing.
  static void Init(const PushSettings& settings);
  static void SetQuav(std::string_view quav);
  static void SetPushActive(bool isActive);
  /// Only in a debug build.
  static void Log(const std::string& msg);

 private:
  bool _isDebug = false;
  std::unique_ptr<IPushBridge> _pushBridge;
};

}  // namespace Push
