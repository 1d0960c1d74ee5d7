/*
 * Plays ads through GameAdManager against a simulated ad service and checks the callbacks, sound,
 * input and logged events that follow. The fixture's handlers append words to one shared trace, so
 * a single comparison proves which of them ran, how often and in what order. Time passes through
 * Advance, and a fault is set before the step that should meet it. Other tests ask ADInfo about
 * pacing and removal, count milestone videos and drain the main thread's action queue.
 */
#include "core/records/player_data.h"
#include "core/records/setting_info.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "hosted/hosted_test.h"
#include "meta/tasks/quest_achieve_messager.h"
#include "services/ads/ad_info.h"
#include "services/ads/game_ad_manager.h"
#include "services/ads/sdk/ad_looper.h"
#include "support/log_capture.h"
#include "ui/audio/music_manager.h"

namespace {

using namespace Placements;
using namespace testing;
using enum host::Fault::Kind;
using host::StandIn;

class AdsTest : public HostedTest {
 protected:
  void StartAds() {
    GameAdManager::Init(false, false, 7, "");
    BaseFramework::EventManager::instance().RegistEvent<EventQuestAchieveMessage>(
        this, [this](const auto&) { trace += "quest "; });
    Advance();
  }

  AdPlacement::Handler Note(std::string text) {
    return {this, [=, this](const std::string&) { trace += text; }};
  }

  // Empties the trace and attaches the handlers before ShowAD, so each comparison covers one
  // request alone. The fixture holds the placement, because its handlers run long after this
  // returns. A paid run reads "paid quest closed", with the quest word coming from the listener of
  // StartAds.
  bool RequestVideo() {
    trace.clear();
    video = RewardPlacement::Create(kReward, "game_button");
    video->onRewarded = Note("paid ");
    video->onSkip = Note("skipped ");
    video->onAdClosed = Note("closed");
    return GameAdManager::ShowAD(*video, false);
  }

  static bool IsMuted() { return MusicManager::instance().mute(); }

  std::shared_ptr<RewardPlacement> video;
  std::string trace;
};

TEST_F(AdsTest, AVideoWatchedToItsEndPaysOnceWhenItCloses) {
  StartAds();
  ASSERT_TRUE(RequestVideo());
  Advance(4.8);
  EXPECT_TRUE(IsMuted());
  EXPECT_FALSE(IsShowing("adClose"));
  EXPECT_FALSE(GameAdManager::IsCanShowAD(kReward, "", false));
  Tap("adPicture");
  Advance();
  // Neither the elapsed time nor the tap on the picture pays; the reward waits for the close.
  EXPECT_EQ(trace, "");

  Tap("adClose");
  Advance(6);
  EXPECT_EQ(trace, "paid quest closed");
  EXPECT_FALSE(IsMuted());
  EXPECT_THAT(Events(), ElementsAre("ad_game_reward show=sample", "ad_game_reward show_from=game_button",
                                    "ad_game_reward click=sample", "ad_game_reward click_from=game_button",
                                    StartsWith("u_adapter_rc_called ")));

  PlayerData::settingInfo().set_isMusicOn(false);
  ASSERT_TRUE(RequestVideo());
  Advance(4.5);
  Tap("adSkip");
  EXPECT_EQ(trace, "skipped closed");
  EXPECT_TRUE(IsMuted()) << "music that is switched off stays off";
}

TEST_F(AdsTest, AnAdThatFailsEndsLikeASkip) {
  StartAds();
  SetFault(StandIn::Ads, Fail);
  ASSERT_TRUE(RequestVideo());
  Advance();
  // This close is reported by hand on top of the failure, and the exact match shows that both
  // handlers still run just once.
  video->OnADClose("sample");
  EXPECT_EQ(trace, "skipped closed");
  EXPECT_FALSE(IsMuted());

  SetFault(StandIn::Ads, None);
  ASSERT_TRUE(RequestVideo());
  Advance(5.5);
  // The fault arrives only after 5.5 seconds, when closing would otherwise pay, so a failure at
  // the close costs the reward.
  SetFault(StandIn::Ads, Fail);
  Tap("adClose");
  EXPECT_EQ(trace, "skipped closed");
  EXPECT_FALSE(IsMuted());
}

TEST_F(AdsTest, WithoutAnAdTheRequestIsRefusedAndNothingFollows) {
  for (const auto kind : {Refuse, Fail, Stall, Late}) {
    Restart();
    SetFault(StandIn::Ads, kind, 2);
    StartAds();
    EXPECT_FALSE(RequestVideo());
    Advance(7);
    EXPECT_EQ(trace, "");
    EXPECT_FALSE(IsMuted());
    // After 7 seconds only the Late service has an ad to show, yet the request it missed is not
    // taken up again.
    EXPECT_EQ(GameAdManager::IsCanShowAD(kReward, "", false), kind == Late);
  }
}

TEST_F(AdsTest, AnInterstitialKeepsInputFromTheGameAndClosesOnlyAfterItsTime) {
  StartAds();
  // With the game's event system switched off beforehand, the tap on adClose has to work without
  // it.
  engine::EventSystem::set_enabled(false);
  const auto ad = AdPlacement::Create(kInterstitial);
  ad->onAdClosed = Note("closed");
  ASSERT_TRUE(GameAdManager::ShowAD(*ad, true));
  Advance(1.5);

  engine::Input::PushBack();
  engine::Input::PushTouch(engine::TouchPhase::Began, {10, 10});
  Advance(1.0 / 60);
  EXPECT_FALSE(engine::Input::backPressed());
  EXPECT_THAT(engine::Input::touches(), IsEmpty());
  EXPECT_FALSE(IsShowing("adClose"));
  Advance(0.6);
  EXPECT_EQ(trace, "");

  Tap("adClose");
  EXPECT_EQ(trace, "closed");
  EXPECT_FALSE(engine::Input::isCovered());
}

TEST_F(AdsTest, InterstitialsArePaced) {
  struct Case {
    double seconds;
    int levels;
    bool allowed;
  };
  StartAds();
  ADInfo& info = ADInfo::instance();
  auto& level = PlayerData::levelInfo().unlockIndex;
  level = 12;
  EXPECT_FALSE(info.IsCanShowInterstital());
  level = 13;
  // The level already suffices here, so this refusal comes from the missing ad, and it does not
  // use up the permission granted next.
  SetFault(StandIn::Ads, Refuse);
  EXPECT_FALSE(info.IsCanShowInterstital());
  SetFault(StandIn::Ads, None);
  EXPECT_TRUE(info.IsCanShowInterstital());

  // Seconds and levels count from the last allowed answer, which restarts both. After 20 s two
  // levels are too early, but at 30.1 s they suffice. The next row starts again from zero: one
  // level fails at 119 s and passes at 120.1 s. Three levels pass after 10 s, and 120.1 s pass
  // with no level at all.
  for (const auto [seconds, levels, allowed] : {Case{20, 2, false},
                                                {10.1, 0, true},
                                                {119, 1, false},
                                                {1.1, 0, true},
                                                {10, 3, true},
                                                {120.1, 0, true}}) {
    Advance(seconds);
    level += levels;
    EXPECT_EQ(info.IsCanShowInterstital(), allowed) << seconds << " s and " << levels << " levels on";
  }
}

TEST_F(AdsTest, RemovalHidesTheBannerAtOnceAndLeavesOnlyVideos) {
  StartAds();
  ASSERT_TRUE(GameAdManager::ShowAD(*AdPlacement::Create(kBanner), false));
  Advance();
  ASSERT_TRUE(IsShowing("adBanner"));
  ADInfo::instance().set_isRemoveAds(true);
  Advance();
  EXPECT_FALSE(IsShowing("adBanner"));

  // Removal is not set again after the restart, so it must have been stored. Level 50 lies above
  // the threshold of 13, which leaves removal as the reason for the refusals.
  Restart();
  StartAds();
  PlayerData::levelInfo().unlockIndex = 50;
  EXPECT_FALSE(GameAdManager::ShowAD(*AdPlacement::Create(kBanner), true));
  EXPECT_FALSE(GameAdManager::ShowAD(*AdPlacement::Create(kInterstitial), true));
  EXPECT_FALSE(ADInfo::instance().IsCanShowInterstital());
  EXPECT_THAT(Events(), ElementsAre("ad_game_page_banner show=sample"));
  EXPECT_TRUE(RequestVideo());
}

TEST_F(AdsTest, RemovalIsOfferedAfterThreeInterstitialsOnceADayAndThreeTimesInAll) {
  ADInfo& info = ADInfo::instance();
  info.removeAdsDialogShowCount = 2;
  info.interstitalShowCountToday = 2;
  EXPECT_FALSE(info.IsCanShowRemoveDialog());
  info.interstitalShowCountToday = 3;
  EXPECT_TRUE(info.IsCanShowRemoveDialog());
  info.removeAdsDialogShowCount = 3;
  EXPECT_FALSE(info.IsCanShowRemoveDialog());
  info.removeAdsDialogShowCount = 1;
  info.removeAdsDialogShowTime = engine::DateTime(2027, 3, 10, 0, 0, 1);
  EXPECT_FALSE(info.IsCanShowRemoveDialog());
}

TEST_F(AdsTest, TheThirdAndTheFiftySixthVideoAreMilestones) {
  PlayerData::timeInfo().UpdateLoginTime();
  const auto ad = RewardPlacement::Create(kReward);
  for (int shown = 0; shown < 57; ++shown) ad->OnADShow("sample");
  EXPECT_THAT(Events("social"), ElementsAre("grt_1r_3rewardad_1d", "act_user_marketing_user_ads_reward"));
  EXPECT_EQ(Events("attribution"), Events("social"));
}

TEST_F(AdsTest, AQueuedActionThatThrowsDelaysTheRestByAFrame) {
  using ADSDKv3::ThreadHelper;
  const LogCapture exceptions(engine::LogType::Exception);
  ThreadHelper::ExecuteOnMainThread([this] { trace += "dropped"; });
  ThreadHelper::Init();
  ThreadHelper::ExecuteOnMainThread([] { throw std::runtime_error("broken"); });
  // The throwing action ends the first frame's work. In the second frame this action runs, and the
  // one it queues runs within that same frame. The action queued before Init is lost, and the
  // broken one is not retried, hence a single logged exception.
  ThreadHelper::ExecuteOnMainThread(
      [this] { ThreadHelper::ExecuteOnMainThread([this] { trace += "ran"; }); });
  Advance(1.0 / 60);
  EXPECT_EQ(trace, "");
  Advance(1.0 / 60);
  EXPECT_EQ(trace, "ran");
  EXPECT_THAT(exceptions.lines(), SizeIs(1));
}

}  // namespace
