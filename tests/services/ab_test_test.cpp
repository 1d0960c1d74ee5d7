#include <fmt/format.h>

#include "engine/storage/prefs.h"
#include "hosted/hosted_test.h"
#include "services/abtest/ab_test_manager.h"
#include "services/abtest/config_helper.h"

namespace {

using namespace ABTest;
using namespace testing;
using Manager = ABTestManager;

class AbTest : public HostedTest {
 protected:
  void Serve(const std::string& reply) { cdn.Write("quillon/v3/abtest/getConfig", reply); }

  void ServeVariant(int version, const char* variant) {
    Serve(fmt::format(
        R"({{"status": {{"code": 0}}, "data": {{"configVersion": {}, "data": {{"ab_test_levelpassad": "{}"}}}}}})",
        version, variant));
  }

  /// A whole start: the variant that it runs with.
  std::string Launch() {
    Restart();
    // Cleared so that a value afterwards can only come from this launch's callback.
    remote.reset();
    Manager::Init({}, {}, {this, [this](const std::string& text) { remote = text; }});
    Advance();
    return Manager::GetString("ab_test_levelpassad");
  }

  std::optional<std::string> remote;
};

TEST_F(AbTest, AReplyCountsFromTheNextStartIfItIsNewerThanTheBuild) {
  // The build's own configuration has version 1 as well, so this reply reaches the callback but is
  // not adopted. The first launch after it would otherwise return "tie".
  ServeVariant(1, "tie");
  EXPECT_EQ(Launch(), "A");
  const int group = Manager::GetPlayerID();
  EXPECT_THAT(remote, Optional(HasSubstr("tie")));

  ServeVariant(5, "B");
  // This launch fetches version 5 but still runs with the old variant; the next one uses it.
  EXPECT_EQ(Launch(), "A");
  EXPECT_EQ(Launch(), "B");
  EXPECT_EQ(Manager::GetABTestSetting()->configVersion, 5);
  EXPECT_EQ(Manager::GetABTestSetting()->testGroupId, group);

  // A stored app version that differs from the running one looks like an update. The launch drops
  // back to version 1 and fetches version 5 again, so the one after has B.
  engine::Prefs::SetString(ConfigEntity::LAST_APP_VERSION, "0.0.1");
  EXPECT_EQ(Launch(), "A") << "an update of the app goes back to its default";
  EXPECT_EQ(Manager::GetABTestSetting()->configVersion, 1);
  EXPECT_EQ(Launch(), "B");

  // A cache file cut off in the middle of its JSON must give the build's default.
  data.Write("ABTest/config", R"({"configVersion": 9, "da)");
  EXPECT_EQ(Launch(), "A");
}

TEST_F(AbTest, ABadReplyFailsAndLeavesTheCache) {
  ServeVariant(5, "B");
  Launch();
  // Nesting this deep can exhaust the stack of a parser that recurses without a limit.
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  for (const std::string& reply : std::vector<std::string>{
           "", "<html>", "[]", "\xff\xfe", R"({"data": {"data": {}}})",
           R"({"status": {"code": 1}, "data": {"data": {}}})",
           R"({"status": {"code": 0}, "data": {"configVersion": 9}})", R"({"status": {"code": 1e999}})",
           R"({"status": {"code": 0}, "data": {"configVersion": 9, "data": {"x": )" + deep + "}}}"}) {
    Serve(reply);
    EXPECT_EQ(Launch(), "B") << reply.substr(0, 60);
    EXPECT_THAT(remote, Optional(IsEmpty())) << reply.substr(0, 60);
  }
  // A reply shows its effect one start later, so the last bad one needs another launch.
  EXPECT_EQ(Launch(), "B");
}

TEST_F(AbTest, ASilentServerHoldsUpNeitherStartNorQuit) {
  SetFault(host::StandIn::Server, host::Fault::Kind::Stall);
  Manager::Init({}, {}, {this, [this](const std::string& text) { remote = text; }});
  Advance(1, false);
  EXPECT_EQ(Manager::GetString("ab_test_levelpassad"), "A");
  // Ends the game while the request is still stalled. The callback must not have been called, not
  // even with an empty text.
  run.reset();
  EXPECT_EQ(remote, std::nullopt);
}

TEST_F(AbTest, TheShippedConfigurationsKeepTheSurveyClosedAndTheLimitedAchievementsOpen) {
  // The first launch runs on the build's configuration and the second on the reply fetched by the
  // first, so both are checked. Each default is the opposite of the expected value, so a missing
  // key fails the test.
  for (const int version : {1, 2}) {
    Serve(*engine::Files::Read(engine::DataFolder::programPath() / "cdn/quillon/v3/abtest/getConfig"));
    Launch();
    EXPECT_EQ(Manager::GetConfigVersion(), version);
    EXPECT_FALSE(JsonExtension::GetBool(Manager::GetJObject("surveyConfig"), "isOpen", true));
    EXPECT_TRUE(JsonExtension::GetBool(Manager::GetJObject("achievement_limited"), "isOpen", false));
  }
}

TEST_F(AbTest, TheQueryIsEscaped) {
  const ABTestSetting setting{
      .testGroupId = 7, .appVersion = "1.0 b", .appPackageName = "a&b=c", .country = "U#S"};
  EXPECT_THAT(ConfigHelper::GetRequestUrl(setting),
              EndsWith("/getConfig?abTestGroupId=7&configVersion=0&version=1.0%20b&platform=android&app=a%"
                       "26b%3Dc&country=U%23S"));
}

TEST(JsonGetters, ConvertWhatTheyCanAndDefaultTheRest) {
  using namespace JsonExtension;
  // The long value is 2^53 + 1, which a double cannot hold, so it would come back changed if it
  // passed through one.
  const JObject values = Parse(
      R"({"up": 2.9, "down": "-2.7", "word": "x", "huge": 1e30, "long": 9007199254740993, "yes": "True", "none": null, "inner": {"a": 1}})");
  EXPECT_EQ(GetInt(values, "up"), 2);
  EXPECT_EQ(GetFloat(values, "down"), -2);
  EXPECT_EQ(GetLong(values, "long"), 9007199254740993);
  EXPECT_TRUE(GetBool(values, "yes"));
  EXPECT_EQ(GetString(values, "inner"), R"({"a":1})");
  for (const char* key : {"word", "huge", "none", "inner", "missing"})
    EXPECT_EQ(GetInt(values, key, 4), 4) << key;
  EXPECT_EQ(GetJObject(values, "word"), nullptr);
}

}  // namespace
