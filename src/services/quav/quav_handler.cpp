/*
 * Starts the identifier library, reports the uuid to analytics at once, and asks for the quav.
 * When that arrives, OnGenerate makes it the analytics user id and passes it to push.
 */
#include "services/quav/quav_handler.h"

#include "framework/log.h"
#include "services/analytics/firebase_analytics_util.h"
#include "services/push/push_manager.h"
#include "services/quav/quav_manager.h"

namespace Lite::QuavHandler {

namespace Log = BaseFramework::Log;
using GameSDK::Firebase::FirebaseAnalyticsUtil;
using Quav::QuavManager;

void Init(bool debug) {
  QuavManager::Init(Quav::QuavSettings().SetDebug(debug));
  // The uuid can be read only after QuavManager::Init, which fetches it.
  FirebaseAnalyticsUtil::SetUserProperty("client_uuid", GetUuid());
  Log::I("QUAV", "[client_uuid:{0}", GetUuid());
  QuavManager::Generate(&OnGenerate);
}

void OnGenerate(const std::string& quav) {
  FirebaseAnalyticsUtil::SetUserID(quav);
  Log::I("QUAV", "set user id:{0}", quav);
  Push::PushManager::SetQuav(quav);
}

const std::string& GetUuid() { return QuavManager::GetUuid(); }
const std::string& GetQuav() { return QuavManager::GetQuav(); }

}  // namespace Lite::QuavHandler
