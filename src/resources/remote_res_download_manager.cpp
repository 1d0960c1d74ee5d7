/*
 * Fetches the remote manifest in rounds of requests and starts background downloads from the
 * result. Gaining focus or leaving pause calls startDownloadConfig, which begins a round;
 * onRemoteFinish ends each request and leads to a download, to the saved manifest or to a timed
 * retry. The flags _isLoading and _isLoadSuccess keep a second request from starting. Init has to
 * build _url before the first request.
 */
#include "resources/remote_res_download_manager.h"

#include "engine/base/threads.h"
#include "engine/input/event_system.h"
#include "framework/loom.h"
#include "framework/net/network_util.h"
#include "framework/settings/app_setting.h"
#include "resources/asset_bundle_manager.h"

using namespace BaseFramework;

namespace {

constexpr int kMostRetries = 3;
/// Leaves a tester time to try the download dialog.
constexpr float kDebugDelaySeconds = 30;
constexpr int kRuleLength = 75;

void Trace(std::string_view text, const auto&... args) {
  engine::Console::Log("[Loading] RemoteResDownloadManager " + Format(text, args...));
}

}  // namespace

void RemoteResDownloadManager::OnSingletonInit() {
  MonoSingleton::OnSingletonInit();
  Init();
}

void RemoteResDownloadManager::Init() {
  const AppSetting& setting = AppSetting::instance();
  _debug = setting.debug;
  Trace("InitLocalAssetBundle");
  AssetBundleManager::instance().InitLocalAssetBundle();
  const bool online = setting.online();
  // Built once from the settings, with the version that belongs to the chosen channel, so a later
  // change of the settings does not reach it.
  _url = Format(setting.remoteResourcesBaseUrl, "android", online ? "online" : "test",
                online ? setting.onlineVersion : setting.testVersion);
}

void RemoteResDownloadManager::OnApplicationFocus(bool focused) {
  Trace("OnApplicationFocus {0}", focused);
  if (focused) startDownloadConfig();
}

void RemoteResDownloadManager::OnApplicationPause(bool paused) {
  Trace("OnApplicationPause {0}", paused);
  if (!paused) startDownloadConfig();
}

void RemoteResDownloadManager::OnApplicationQuit() { AssetBundleManager::instance().StopDownload(); }

void RemoteResDownloadManager::EventEnable(bool enable) { engine::EventSystem::set_enabled(enable); }

void RemoteResDownloadManager::startDownloadConfig() {
  // Focus and pause events can both arrive on one return to the app; the second finds a flag set
  // and does nothing.
  if (_isLoading || _isLoadSuccess) return Log::I(this, "config is ready or loading!");
  // While a retry waits, _isLoading is false and the check above lets the call through. Left
  // running, the timer would send a second request later.
  if (_retryCoroutine.IsRunning()) {
    Log::I(this, "stop retry coroutine!");
    _retryCoroutine.Stop();
  }
  _retryCount = 0;
  StartRequest();
}

void RemoteResDownloadManager::StartRequest() {
  Trace("StartRequest for getting remoteReosurce");
  // Set before the call, because a callback run from inside it would clear the flag first and
  // leave it stuck at true.
  _isLoading = true;
  AssetBundleManager::instance().InitRemote(_url, AppSetting::instance().supportMinResVersion,
                                            {this, &RemoteResDownloadManager::onRemoteFinish});
}

void RemoteResDownloadManager::onRemoteFinish(bool ok) {
  _isLoading = false;
  Log::I(this, std::string(kRuleLength, '-'));
  if (!ok) {
    Log::W(this, "Init remote config failed");
    // A saved manifest also ends the round as a success: no retry follows, and no download is
    // started from here.
    _isLoadSuccess = AssetBundleManager::instance().IsRemoteUseCache();
    return _isLoadSuccess ? Log::I(this, "Init remote config success by cache") : StartRetry();
  }
  _isLoadSuccess = true;
  const float delay = _debug && !AppSetting::instance().online() ? kDebugDelaySeconds : 0;
  Log::I(this, "Init remote config success, auto download delay {0}", delay);
  DownloadAssetBackground(false, delay);
}

void RemoteResDownloadManager::StartRetry() {
  // The count is 0 at the first failure and 3 at the fourth, so a round makes at most four
  // requests. Without a connection it ends at once, and the next focus or resume starts again from
  // 0.
  if (_retryCount >= kMostRetries || !NetworkUtil::IsConnectEnable()) return;
  Log::I(this, "retry {0}", ++_retryCount);
  const auto retry = [this] {
    Log::I(this, "start loading config by retry!");
    StartRequest();
  };
  _retryCoroutine = Invoke(retryDelay, {this, retry});
}

void RemoteResDownloadManager::DownloadAssetBackground(bool force, float delay) {
  Trace("DownloadAssetBackground force: {0}, delay: {1}", force, delay);
  // The whole call is repeated on the main thread with the same arguments, so a delay starts
  // counting there.
  if (!engine::IsMainThread()) {
    return Loom::QueueOnMainThread({this, [=, this] { DownloadAssetBackground(force, delay); }});
  }
  // The delayed call comes back with a delay of 0, so the checks below see the network and the
  // packs as they are by then.
  if (delay != 0) {
    Invoke(delay, {this, [this, force] { DownloadAssetBackground(force); }});
    return;
  }
  if (monthPacks.isDownloading() || storyPacks.isDownloading()) return;
  if (force || NetworkUtil::IsWifi()) {
    Log::I(this, "wifi connect, auto download remote res");
    monthPacks.hasCurrent() ? AssetBundleManager::instance().DownloadAllRemote()
                            : monthPacks.downloadCurrent();
  } else if (!storyPacks.hasCurrent()) {
    storyPacks.downloadCurrent();
  }
}
