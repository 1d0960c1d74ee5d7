/*
 * Passes the game's push calls on to PushManager; Init supplies the debug switch and a foreground
 * callback that writes each message to the log under "RemotePush".
 */
#include "services/push/remote_push_handler.h"

#include "framework/log.h"
#include "services/push/push_manager.h"

namespace Lite::RemotePushHandler {

using Push::PushManager;

void Init(bool debug) {
  PushManager::Init(
      Push::PushSettings().SetDebug(debug).SetOnPushMsgForeground([](const std::string& message) {
        BaseFramework::Log::I("RemotePush", "OnForegroundMsg:{0}", message);
      }));
}

void SetQuav(std::string_view quav) { PushManager::SetQuav(quav); }
void SetPushActive(bool active) { PushManager::SetPushActive(active); }

}  // namespace Lite::RemotePushHandler
