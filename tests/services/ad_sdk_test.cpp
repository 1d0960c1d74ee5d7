/*
 * Tests how errors and messages from the native side reach their listeners, which configurations
 * the loader dispatches under each strategy, and how a placement set is drawn. One Recorder plays
 * all three listener roles and turns each callback into a line of text, so a test compares content
 * and order at once.
 */
#include "engine/bridge/bridge.h"
#include "hosted/hosted_test.h"
#include "services/ads/config/ab_test_version.h"
#include "services/ads/config/ad_config.h"
#include "services/ads/config/ad_version_setting.h"
#include "services/ads/sdk/ad_event_helper.h"
#include "services/ads/sdk/ad_looper.h"
#include "services/ads/sdk/bridge_proxies.h"
#include "services/ads/sdk/ios_event_callback.h"

namespace {

using namespace ADSDKv3;
using namespace testing;
using std::string;

struct Recorder : Common::IADListener, Common::IInitListener, Common::IEventListener {
  void OnError(const string& platform, const AdError& error) override {
    heard.push_back(platform + " " + error.ToString());
  }
  void OnError(const AdError& error) override { heard.push_back(error.ToString()); }
  void OnSuccess() override { heard.push_back("started"); }
  void OnRewardedVideoCompleted(const string&) override { heard.push_back("completed"); }
  void SendEvent(const string& name, const Common::EventValues& values) override {
    // Only the first value is written down, as in "seen n=1"; an event without values leaves just
    // its name.
    heard.push_back(values.empty() ? name : name + " " + values[0].first + "=" + values[0].second.ToString());
  }

  std::vector<string> heard;
};

class AdSdkTest : public HostedTest {
 protected:
  /// A start of the configuration loader against a server that gives `reply`: what it dispatched and
  /// reported.
  std::vector<string> Load(LoadStrategy strategy, const string& reply) {
    cdn.Write("quillon/v3/adconfig/getADConfig", reply);
    Restart();
    // Cleared after the restart, so that nothing heard from the run before is counted.
    recorder->heard.clear();
    const auto onConfig = [this](AdConfig::ConfigType type, const string&) {
      // The names stand in the order of the enum's values, since the type serves as the index.
      recorder->heard.push_back(std::array{"default", "local", "online"}[static_cast<int>(type)]);
    };
    AdConfig::Instance().Init({.appVersion = "1.9.2",
                               .configFileName = "VornikAdConfigs",
                               .loadStrategy = strategy,
                               .adAnalyze = recorder,
                               .loadConfigListener = {this, onConfig},
                               .isRelease = true});
    Advance();
    // Leaves out the first entry. At least one must have been heard, or the range would begin past
    // its end.
    return {recorder->heard.begin() + 1, recorder->heard.end()};
  }

  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(AdSdkTest, KnownErrorsGetTheirOwnMessage) {
  ThreadHelper::Init();
  // Code 1200 has a message of its own, which replaces the one from the bridge, while 9999 keeps
  // "theirs".
  for (const int code : {1200, 9999}) {
    const auto error = engine::bridge::Definition("Error")
                           .Method("getCode", [code] { return code; })
                           .Method("getMsg", [] { return "theirs"; })
                           .Build();
    Android::BridgeADListenerProxy("id", recorder).Call("onError", "net", error);
    // A proxy without a listener must take the call and add nothing.
    Android::BridgeADListenerProxy("id", nullptr).Call("onError", "net", error);
  }
  Advance();
  EXPECT_THAT(recorder->heard,
              ElementsAre("net errorCode=1200:msg=no fill", "net errorCode=9999:msg=theirs"));
}

// The loads build on each other, because a configuration saved by one is the local one for those
// after it. Reordering them changes what is expected.
TEST_F(AdSdkTest, TheStrategyDecidesWhichConfigurationsAreDispatched) {
  const string newer = R"({"status": {"code": 0}, "data": {"configVersion": 4, "configName": "spring"}})";
  const string success = "config_update_status success=";
  EXPECT_THAT(Load(LoadStrategy::OnLine, "garbage"), ElementsAre("default"));
  // Nothing is saved yet, so the default is dispatched. The newer reply is only stored, in a file
  // named after the app version with underscores for dots.
  EXPECT_THAT(Load(LoadStrategy::Local, newer), ElementsAre("default", success));
  EXPECT_TRUE(exists(data / "config_1_9_2"));
  EXPECT_THAT(Load(LoadStrategy::LocalThenOnline, newer), ElementsAre("local", success, "online"));
  // With a newer reply at hand, this strategy skips the saved configuration that the previous one
  // dispatched first.
  EXPECT_THAT(Load(LoadStrategy::OnLine, newer), ElementsAre(success, "online"));
  // A reply without data counts as no update, and the saved configuration is used instead.
  EXPECT_THAT(Load(LoadStrategy::OnLine, R"({"status": {"code": 0}, "data": null})"),
              ElementsAre("config_update_status no_update=", "local"));
  EXPECT_THAT(Load(LoadStrategy::Local, R"({"status": {"code": 400, "message": "invalid data: no app"}})"),
              ElementsAre("local", "config_update_status fail=bundle_not_found"));
  // The two replies without a configuration have left the stored version and name as they were.
  EXPECT_EQ(AdVersionSetting::GetVersion(), 4);
  EXPECT_EQ(AdVersionSetting::GetConfigName(), "spring");
}

TEST_F(AdSdkTest, APlacementSetIsChosenByWeightAndKeptUntilANewerTest) {
  using ABTest::JsonExtension::Parse;
  const JObject config = Parse(R"({"ABVersion": 2, "ABTest": {"a": 100, "never": 0, "z": 300}})");
  std::map<string, int> chosen;
  for (int i = 0; i < 1000; ++i) ++chosen[AbTestVersion::ParseFromJObject(config)];
  // The weights add up to 400, so "a" should get a quarter, about 250 of 1000 draws. The bounds
  // lie 80 away, nearly six standard deviations, so chance hardly ever breaks them. Exactly two
  // keys may appear, which rules out the weight of 0.
  EXPECT_THAT(chosen, ElementsAre(Pair("a", AllOf(Gt(170), Lt(330))), Key("z")));

  EXPECT_TRUE(AbTestVersion::CheckVersion(config));
  EXPECT_NE(AbTestVersion::ABVerionPlacementName(), "");
  // Version 3 is newer than 2 but brings no sets to choose from, so the check fails and the
  // earlier choice is cleared.
  EXPECT_FALSE(AbTestVersion::CheckVersion(Parse(R"({"ABVersion": 3})")));
  EXPECT_EQ(AbTestVersion::ABVerionPlacementName(), "");
}

TEST_F(AdSdkTest, IosMessagesReachTheirListeners) {
  ThreadHelper::Init();
  AdEventHelper::SetEventListener(recorder);
  // The names returned are the objects that the messages below are addressed to.
  const string ad = IOSEventCallback::GetAdListenerNotifyName("reward", recorder);
  const string shared = IOSEventCallback::GetInitListenerNotifyName(recorder);
  // Gives two entries: an event to the event listener, then the call to the ad listener.
  run->world.SendMessage(ad, "OnRewardedVideoCompleted", "net");
  run->world.SendMessage(ad, "OnError", R"({"platform": "net", "code": "1200", "msg": "theirs"})");
  // The text is split at the colons and its second part becomes the message, with code 0.
  run->world.SendMessage(shared, "OnInitError", "x:why:more");
  run->world.SendMessage(shared, "SendEvent", R"({"eventNameKey": "seen", "n": 1})");
  // Broken JSON must be dropped without an event.
  run->world.SendMessage(shared, "SendEvent", "{");
  IOSEventCallback::RemoveAdListener("reward");
  // The same message as before, but its listener has been removed, so "completed" is expected only
  // once.
  run->world.SendMessage(ad, "OnRewardedVideoCompleted", "net");
  Advance();
  EXPECT_THAT(recorder->heard,
              ElementsAre("u_adapter_rc_called platform=net", "completed", "net errorCode=1200:msg=theirs",
                          "errorCode=0:msg=why", "seen n=1"));
}

}  // namespace
