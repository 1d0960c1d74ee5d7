/*
 * Checks what reaches the event log from analytics calls, from install attribution and from the
 * player's identifiers. Restart begins a new run on the same stored data, which is how the tests
 * tell values that are kept from values made afresh. Handlers and services are set up again after
 * each restart, and Advance lets their deferred work arrive before the log is read.
 */
#include "engine/base/random.h"
#include "engine/time/calendar.h"
#include "hosted/hosted_test.h"
#include "services/analytics/af_inited_log.h"
#include "services/analytics/apps_flyer_util.h"
#include "services/push/push_manager.h"
#include "services/quav/quav_handler.h"
#include "support/log_capture.h"

namespace {

using namespace testing;
using BaseFramework::ThirdPlugin::Appsflyer::AppsFlyerUtil;
using AnalyticsTest = HostedTest;

TEST_F(AnalyticsTest, EventsTakeTheirFormFromTheirValue) {
  // With text and a number, the number decides the form: -1 is left out and the text becomes the
  // value, while 0 is logged and "buy" joins the event name. Without the text argument, -1 is
  // itself the value. Empty text becomes null, but a map entry with an empty key is dropped.
  AnalyticsUtil::LogEvent("scr-home", "click-btn", "", -1);
  AnalyticsUtil::LogEvent("act_x", "buy", "a-b", 0);
  AnalyticsUtil::LogEvent("act-ab", "", -1);
  AnalyticsUtil::LogEvent("a-map", AnalyticsUtil::ObjectParameters{{"", 1}, {"k-1", nullptr}, {"n", 2}});
  EXPECT_THAT(Events(), ElementsAre("scr-home click_btn=null", "act_x_buy a_b=0", "act_ab null=-1",
                                    "a-map k-1=null n=2"));
}

TEST_F(AnalyticsTest, TheLogStaysWithinItsCapAcrossRuns) {
  // Together the texts exceed 900,000 bytes, none of the filler being valid UTF-8, and four of the
  // restarts fall in the middle of the writing.
  for (int i = 0; i < 300; ++i) {
    if (i % 60 == 0) Restart();
    AnalyticsUtil::LogEvent("big", "text", std::string(3'000, '\xff') + std::to_string(i));
  }
  for (const char* name : {"logs/analytics.jsonl", "logs/analytics.jsonl.old"}) {
    EXPECT_LE(file_size(data / name), host::RecordLog::kFullBytes);
  }
  EXPECT_THAT(Events().back(), EndsWith("299"));
}

TEST_F(AnalyticsTest, AnInstallIsReportedOrganicOnceOnTheMainThreadAndThenDaily) {
  for (int launch = 0; launch < 2; ++launch) {
    Restart();
    AppsFlyerUtil::onDidReceiveConversionData.Add([](const std::string& text) {
      EXPECT_TRUE(engine::IsMainThread());
      AFInitedLog::OnDidReceiveConversionData(text);
    });
    AppsFlyerUtil::Init("key", "id", false, true, false);
    Advance();
  }
  EXPECT_THAT(Events(), Contains("af_status=Organic").Times(2));
  EXPECT_THAT(Events(), Contains("source media_source=organic").Times(1));
  EXPECT_TRUE(AFInitedLog::IsTodayLogedPlayerSource());

  // A day later the daily mark has lapsed, and the source is logged again from storage without new
  // conversion data.
  engine::Calendar::Jump(engine::TimeSpan::FromDays(1));
  EXPECT_FALSE(AFInitedLog::IsTodayLogedPlayerSource());
  AFInitedLog::SendPlayerSourceLog();
  EXPECT_EQ(Events().back(), "source media_source=organic");
  EXPECT_TRUE(AFInitedLog::IsTodayLogedPlayerSource());
}

TEST_F(AnalyticsTest, ACampaignIsStoredAndMalformedDataChangesNothing) {
  AFInitedLog::OnDidReceiveConversionData(
      R"({"is_first_launch": true, "af_status": "Non-organic", "media_source": "fb-x", "campaign": "c1", "ad_id": 5})");
  const LogCapture errors(engine::LogType::Error);
  // Empty text, an unclosed object, an array and a broken string each log one error and leave the
  // stored source alone.
  for (const char* bad : {"", "{", "[1]", "\"\xff"}) AFInitedLog::OnDidReceiveConversionData(bad);

  EXPECT_THAT(errors.lines(), SizeIs(4));
  EXPECT_EQ(AFInitedLog::GetMediaSource(), "fb-x");
  EXPECT_THAT(Events(),
              ElementsAre("source media_source=fb_x", "source campaingn=null", StartsWith("abTestGroupId="),
                          StartsWith("abTestLanguage="), "media_source=fb-x", "af_status=Non-organic",
                          "campaign=c_c1", "ad_id=a_5"));
}

TEST_F(AnalyticsTest, TheIdentifiersAreKeptAndReachAnalyticsAndPush) {
  std::string heard;
  for (const int seed : {1, 2}) {
    Restart();
    // A different seed for each run would give a newly drawn identifier another value, so finding
    // the same pair twice proves that it was stored.
    engine::Random::Seed(seed);
    Push::PushManager::Init(
        {.OnPushMsgForeground = {this, [&](const std::string& message) { heard += message; }}});
    Lite::QuavHandler::Init(false);
    EXPECT_EQ(run->desktop.identity().pushRecipient(), "");
    run->desktop.identity().Deliver("hello ");
    Advance();
  }
  const std::string uuid = "client_uuid=" + Lite::QuavHandler::GetUuid(), quav = Lite::QuavHandler::GetQuav();
  EXPECT_THAT(quav, SizeIs(32));
  EXPECT_THAT(Events(), ElementsAre(uuid, "user " + quav, uuid, "user " + quav));
  EXPECT_EQ(run->desktop.identity().pushRecipient(), quav);
  EXPECT_EQ(heard, "hello hello ");
}

}  // namespace
