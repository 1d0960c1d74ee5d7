#pragma once

#include "engine/scene/behaviour.h"
#include "services/push/push_manager.h"

namespace Push {

/// Where the native library sends push messages, by the name of its object.
class PushMsgReceiver : public engine::Behaviour {
 public:
  void Init(OnPushMsgForeground callback) { _onPushMsgForeground = std::move(callback); }

  void Describe(engine::Fields& fields) override {
    fields.Action("ReceiveAndroid", this, &PushMsgReceiver::Receive);
    fields.Action("ReceiveIOS", this, &PushMsgReceiver::Receive);
  }

 private:
  void Receive(const std::string& externMsg) {
    PushManager::Log("receive msg:" + externMsg);
    _onPushMsgForeground(externMsg);
  }

  OnPushMsgForeground _onPushMsgForeground;
};

}  // namespace Push
