/*
 * Brings an ad configuration to the game's listener from a cache file, the built-in asset or the
 * server. Init records the install time, hands out the local configuration if the strategy puts it
 * first, and starts Fetch. Fetch polls the request frame by frame, and Accept checks the reply and
 * stores it for later starts. The version in the preferences describes the cache file and goes out
 * with each request, so the two must change together.
 */
#include "services/ads/config/ad_config.h"

#include "engine/assets/resources.h"
#include "engine/bridge/bridge.h"
#include "engine/net/network.h"
#include "engine/net/web_request.h"
#include "engine/storage/data_folder.h"
#include "framework/time/date_util.h"
#include "services/abtest/json_extension.h"
#include "services/ads/config/ad_version_setting.h"
#include "services/ads/config/ez_file.h"
#include "services/ads/sdk/ad_log.h"

namespace ADSDKv3 {
namespace {

using namespace ABTest::JsonExtension;
using namespace VornikAdDefine;
using std::string;
namespace Prefs = engine::Prefs;

constexpr std::chrono::seconds kTimeout(10);
constexpr int kRequestTimeoutStatus = 408;
constexpr int kSecondsPerDay = 86400;
/// The install time, and the days since, of a player from before it was recorded.
constexpr int kUnknown = -1;

std::int64_t NowSeconds() { return BaseFramework::DateUtil::CurrentTimeMillis({}, true) / 1000; }

void UpdateInstallTime() {
  // Written once and then kept. A stored configuration version without an install time marks a
  // player who was here before, whose install day cannot be known.
  if (Prefs::HasKey(KEY_USER_INSTALL_TIME)) return;
  // Kept unsigned in the stored integer, where it lasts beyond 2038.
  Prefs::SetInt(KEY_USER_INSTALL_TIME,
                Prefs::HasKey(KEY_AD_CONFIG_VERSION) ? kUnknown : static_cast<int>(NowSeconds()));
}

int InstallDays() {
  const int installed = Prefs::GetInt(KEY_USER_INSTALL_TIME, kUnknown);
  if (installed == kUnknown) return kUnknown;
  // The day of installation counts as 1: after 90000 seconds the division gives 1 and the result
  // is 2. The unsigned cast undoes the signed storage, so a late date that was stored as a
  // negative number still reads correctly.
  return static_cast<int>((NowSeconds() - static_cast<std::uint32_t>(installed)) / kSecondsPerDay) + 1;
}

string SdkLevel() {
  try {
    return engine::bridge::Class("android.os.Build$VERSION").Field("SDK_INT").ToString();
  } catch (const engine::bridge::Error&) {
    return "-1";
  }
}

}  // namespace

void AdConfig::OnSingletonInit() {
  MonoSingleton::OnSingletonInit();
  object().set_name(string(AD_CONFIG_GO_NAME));
}

bool AdConfig::Init(Options options) {
  _options = std::move(options);
  // The app version is part of the file name, so an updated app does not read the cache of the one
  // before it and starts from the built-in default.
  _localConfigPath = engine::DataFolder::File(
      "config_" + BaseFramework::StringExtension::Replace(_options.appVersion, ".", "_"));
  // Must come before DispatchLocal and Fetch. Both can store a configuration version, which would
  // make a new player look like an old one.
  UpdateInstallTime();
  SendEvent("user_info", {{"user_nation", _options.country},
                          {"user_live_days", InstallDays()},
                          {"user_channel", _options.mediaSource},
                          {"user_sys_version", SdkLevel()}});

  const bool localFirst = _options.loadStrategy != LoadStrategy::OnLine;
  // Local applies the local configuration and just caches the download for a later start.
  // LocalThenOnline applies both in turn. OnLine applies the download, and Fetch falls back to the
  // local one if there is none to use.
  const bool applyAtOnce = !localFirst || _options.loadStrategy == LoadStrategy::LocalThenOnline;
  AdLog::Log("InitLocalPriority = {0}", localFirst);
  AdLog::Log("UseNewConfigRightNow = {0}", applyAtOnce);
  if (localFirst) DispatchLocal();
  StartRoutine(Fetch(localFirst, applyAtOnce));
  return true;
}

void AdConfig::DispatchLocal() {
  if (const auto cached = EzFile::LoadText(_localConfigPath)) return Dispatch(ConfigType::Local, *cached);
  if (const auto builtIn = engine::Resources::Load<engine::TextAsset>(_options.configFileName)) {
    // There is no cache file, so a version left from an earlier one would be untrue. With the
    // local configuration first, the request that follows already carries the 0.
    AdVersionSetting::SetVersion(0);
    Dispatch(ConfigType::Default, builtIn->text());
  }
}

void AdConfig::Dispatch(ConfigType type, const string& text) {
  try {
    // Parsed just to see whether it throws; the listener gets the text as it came.
    Parse(text);
  } catch (const ParseError& error) {
    return AdLog::Log(error.what());
  }
  _options.loadConfigListener(type, text);
}

engine::HttpRequest AdConfig::MakeRequest() const {
  const Options& app = _options;
  // The first name carries the question mark and the others an ampersand, so a new parameter must
  // not be put in front. Names go into the address as they are, and only the values are escaped.
  const std::pair<const char*, string> query[] = {
      {"?app=", app.appKey},
      {"&configVersion=", std::to_string(AdVersionSetting::GetVersion())},
      {"&configName=", AdVersionSetting::GetConfigName()},
      {"&abTestGroupId=", app.abTestGroup},
      {"&appVersion=", app.appVersion},
      {"&country=", app.country},
      {"&interval=", std::to_string(InstallDays())},
      {"&media_source=", app.mediaSource},
      {"&platform_version=", SdkLevel()},
      {"&platform=", app.platform}};
  string url = engine::Network::serverUrl();
  url += app.isRelease ? (app.isUseV3 ? CONFIG_RELEASE_V3 : CONFIG_RELEASE_V2)
                       : (app.isUseV3 ? CONFIG_TEST_V3 : CONFIG_TEST_V2);
  for (const auto& [name, value] : query) url += name + engine::Http::Escape(value);
  return {.url = url,
          .headers = {{"app", app.appKey},
                      {"version", app.appVersion},
                      {"country", app.country},
                      {"versionNum", "0"},
                      {"apiVersion", "1"},
                      {"platform", app.platform}},
          .timeout = kTimeout};
}

engine::Routine AdConfig::Fetch(bool localFirst, bool applyAtOnce) {
  const engine::WebRequest request(MakeRequest());
  // Waits a frame before the first check, so an online configuration is not dispatched from within
  // Init.
  do {
    co_await engine::NextFrame();
  } while (!request.isDone());

  if (!Accept(request.response())) {
    // Also reached when the server has no update. Under OnLine nothing has been dispatched yet,
    // and the cached file is then the current configuration.
    if (!localFirst) DispatchLocal();
  } else if (applyAtOnce) {
    // This is the whole reply with its status, whereas the cache file holds just the data part.
    // The listener can tell the two by the type.
    Dispatch(ConfigType::Online, request.response().body);
  }
}

bool AdConfig::Accept(const engine::HttpResponse& response) {
  if (response.ok()) return AcceptReply(response.body);
  // A timeout may be noticed here or reported by the server as status 408. Any other failure, such
  // as a 500, is sent as NetworkError.
  const bool timedOut =
      response.outcome == engine::HttpOutcome::TimedOut || response.status == kRequestTimeoutStatus;
  return ReportStatus("fail", timedOut ? "timeout" : "NetworkError");
}

bool AdConfig::AcceptReply(const string& text) {
  const JObject reply = TryParse(text), status = GetJObject(reply, "status");
  const int code = GetInt(status, "code");
  if (code == ConfigState::NO_APP_ERROR && GetString(status, "message") == "invalid data: no app") {
    return ReportStatus("fail", "bundle_not_found");
  }
  // A reply without a status is refused whatever code was read for it. Refusals at this point send
  // no event.
  if (!status || code != ConfigState::SUCCESS) return false;

  const JObject data = GetJObject(reply, "data");
  const ConfigData config{static_cast<int>(GetLong(data, "configVersion")), GetString(data, "configName")};
  // Version 0 means that there is nothing newer, so the cache and its stored version stay as they
  // are.
  if (config.configVersion == 0) return ReportStatus("no_update");
  // A version stored without its file would keep the server from ever sending it again.
  if (EzFile::SaveText(_localConfigPath, ToText(data))) {
    AdVersionSetting::SetVersion(config.configVersion);
    AdVersionSetting::SetConfigName(config.configName);
  }
  // Does not depend on the file having been saved: a strategy that applies at once can still use
  // the reply held in memory.
  return ReportStatus("success");
}

bool AdConfig::ReportStatus(const string& outcome, const string& detail) {
  // The outcome is the key and the detail its value, so a timeout is sent as fail = timeout.
  SendEvent("config_update_status", {{outcome, detail}});
  return outcome == "success";
}

void AdConfig::SendEvent(const string& name, const Common::EventValues& values) {
  if (_options.adAnalyze) _options.adAnalyze->SendEvent(name, values);
}

}  // namespace ADSDKv3
