#include "core/startup/game_manager.h"

#include "core/const/analytics.h"
#include "core/const/services.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "framework/loom.h"
#include "framework/native/android_native.h"
#include "framework/settings/app_setting.h"
#include "framework/text/localization.h"
#include "framework/text/rijndael_crypt_util.h"
#include "framework/time/time_util.h"
#include "resources/resources_manager.h"
#include "services/abtest/ab_test_manager.h"
#include "services/ads/game_ad_manager.h"
#include "services/analytics/af_inited_log.h"
#include "services/analytics/apps_flyer_util.h"
#include "services/analytics/firebase_analytics_util.h"
#include "services/crash/crash_data_reporter.h"
#include "services/crash/firebase_crashlytics_util.h"
#include "services/push/remote_push_handler.h"
#include "services/quav/quav_handler.h"

using namespace BaseFramework;
using namespace engine;
using namespace GameSDK::Firebase;
using ABTest::ABTestManager;
using ThirdPlugin::Appsflyer::AppsFlyerUtil;

namespace {

constexpr int kSessionMinutes = 30;
constexpr float kPlayTimeStampSeconds = 5;

void FlushRewardCaches() {
  PlayerData::coinInfo().FlushCache();
  PlayerData::proposInfo().FlushCache();
}

void RefreshSurveyConfig(const ABTest::ConfigEntity& configEntity) {
  StatusManager::instance().surveyConfig =
      ABTest::JsonExtension::GetJObject(configEntity.data, Const::ABKey::SURVEY_CONFIG);
}

}  // namespace

void GameManager::OnSingletonInit() {
  MonoSingleton::OnSingletonInit();
  const AppSetting& setting = AppSetting::instance();
  _debug = setting.debug;
  _online = setting.online();
  if (setting.targetFrameRate > 0) Application::set_targetFrameRate(setting.targetFrameRate);

  Loom::instance().Init();
  InitDebugConfig();
  InitLocationText();
  PlayerData::versionInfo().UpdateAppVersion();
  TimeUtil::FetchNetTime();
  AndroidNative::Notification::Init(Format("{0}.{1}", Application::kIdentifier, bridge::kPlayerActivity));
  InitReporting();

  PlayerData::timeInfo().UpdateLoginTime();
  UpdateSessionCount();
  InvokeRepeating(kPlayTimeStampSeconds, kPlayTimeStampSeconds, &UpdatePlayTime);

  InitRemoteServices();
  Scenes::Get().sceneLoaded.Add(this, [](const std::string&) { FlushRewardCaches(); });
}

void GameManager::InitDebugConfig() {
  const bool debug = AppSetting::instance().debug;
  Log::set_logLevel(debug ? Log::LogLevel::Verbose : Log::LogLevel::Assert);
  Console::set_enabled(debug);
}

void GameManager::InitLocationText() const {
  const std::string language = LocalUtil::GetLanguage("en");
  Log::I(this, "Language:{0}", language);
  const auto table = ResourcesManager::instance().Load<TextAsset>("localization_config");
  Log::I(this, "load localization text asset:{0}", table ? "success" : "fail");
  if (table)
    Guarded([&] { Localization::instance().Init(RijndaelCryptUtil::Decrypt(table->text()), language); });
}

void GameManager::InitReporting() {
  FirebaseAnalyticsUtil::Init();
  FirebaseCrashlyticsUtil::Init(&CrashDataReporter::OnCrash);

  Console::Log("[AFLog] Init.....");
  AppsFlyerUtil::onDidReceiveConversionData.Add(this, &AFInitedLog::OnDidReceiveConversionData);
  AppsFlyerUtil::Init(Const::Account::ATTRIBUTION_DEV_KEY, Const::Account::STORE_APP_ID, _debug,
                      /*setUerId=*/true, /*enableIMEI=*/false);
  AppsFlyerUtil::TrackAppLaunch();
}

void GameManager::InitRemoteServices() const {
  using Const::Analytics::ACT_AB_TEST;
  Lite::RemotePushHandler::Init(_debug);
  Lite::QuavHandler::Init(_debug);
  ABTestManager::Init(_debug, _online, /*testGroupId=*/-1, /*configVersion=*/0, {}, {}, {}, {},
                      &OnABTestLocalLoaded, &OnABTestRemoteLoaded);
  GameAdManager::Init(_debug, /*online=*/false, ABTestManager::GetPlayerID(), AFInitedLog::GetMediaSource());

  AnalyticsUtil::LogEvent(ACT_AB_TEST::NAME, ACT_AB_TEST::ID, ABTestManager::GetPlayerID());
  FirebaseAnalyticsUtil::SetUserProperty("adid", "AAID");
  if (!AFInitedLog::IsTodayLogedPlayerSource()) AFInitedLog::SendPlayerSourceLog();
}

void GameManager::OnABTestLocalLoaded(const std::string& config) {
  RefreshSurveyConfig(ABTest::ConfigEntity::ParseData(config));
}

void GameManager::OnABTestRemoteLoaded(const std::string& config) {
  // A failed request brings no text, and the local configuration holds until a reply does.
  if (!config.empty()) OnABTestLocalLoaded(config);
}

void GameManager::UpdateSessionCount() {
  TimeInfo& times = PlayerData::timeInfo();
  if ((Calendar::Now() - times.lastSessionTime()).totalMinutes() <= kSessionMinutes) return;
  times.lastSessionTime = Calendar::Now();
  times.set_sessionCount(times.sessionCount() + 1);
}

void GameManager::UpdatePlayTime() { PlayerData::timeInfo().lastPlayTime = Calendar::Now(); }

void GameManager::OnApplicationPause(bool paused) {
  if (!paused) {
    AppsFlyerUtil::TrackAppLaunch();
    UpdateSessionCount();
  }
  _updatePauseTime(paused);
}
