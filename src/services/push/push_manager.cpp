/*
 * Sets up the receiver for incoming messages and the bridge for outgoing calls, both from Init;
 * the setters pass through the bridge.
 */
#include "services/push/push_manager.h"

#include "services/push/push_msg_receiver.h"

namespace Push {

void PushManager::Init(const PushSettings& settings) {
  instance()._isDebug = settings.IsDebug;
  engine::Object& receiver = engine::Object::Create("PushHaldenObject");
  receiver.DontDestroyOnLoad();
  // The receiver gets its callback before the bridge exists, so no call goes out through the
  // bridge while messages have nowhere to go.
  receiver.AddComponent<PushMsgReceiver>().Init(settings.OnPushMsgForeground);
  instance()._pushBridge = std::make_unique<AndroidPushBridge>();
}

void PushManager::SetQuav(std::string_view quav) {
  if (const auto& bridge = instance()._pushBridge) bridge->SetQuav(quav);
}

void PushManager::SetPushActive(bool isActive) {
  if (const auto& bridge = instance()._pushBridge) bridge->SetPushActive(isActive);
}

void PushManager::Log(const std::string& msg) {
  if (instance()._isDebug) engine::Console::Log("[PUSH]:" + msg);
}

}  // namespace Push
