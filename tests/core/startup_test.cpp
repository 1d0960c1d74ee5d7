/*
 * Runs the game's startup under a clock the tests move, and checks the player data, events and
 * screens that result. A test prepares saved data, files or server faults first, then starts the
 * game, since a start acts on what it finds. Player data outlives a restart, so one test can set a
 * value, start again and read what became of it.
 */
#include "core/status_manager.h"
#include "core_test.h"
#include "services/abtest/json_extension.h"

namespace {

using namespace testing;
using namespace engine;

class StartupTest : public CoreTest {
 protected:
  static TimeInfo& Times() { return PlayerData::timeInfo(); }

  /// Starts again on a copy of the shipped files that lacks one bundle.
  void RestartWithout(const std::string& bundle) {
    namespace fs = std::filesystem;
    fs::copy(DataFolder::assetsPath(), assets.path(), fs::copy_options::recursive);
    // Removing a file that is not there returns false, so a misspelt bundle fails here instead of
    // testing a complete copy. The assertion leaves only this helper: Restart is skipped, but the
    // calling test goes on.
    ASSERT_TRUE(fs::remove(assets / bundle));
    Restart({}, assets.path());
  }

  TempFolder assets;
};

TEST_F(StartupTest, LoginDaysAreCountedByTheCalendar) {
  struct Case {
    double hoursLater;
    int days, inARow;
    bool newDay;
  };
  // All offsets count from one start. 14.9 and 15.1 hours lie on either side of midnight, so only
  // the second adds a day. 72 hours skips a whole day: the total rises to 3 but the run falls back
  // to 1. 96 hours is the day after, so the run is 2.
  for (const Case& each :
       {Case{0, 1, 1, true}, {14.9, 1, 1, false}, {15.1, 2, 2, true}, {72, 3, 1, true}, {96, 4, 2, true}}) {
    SCOPED_TRACE(each.hoursLater);
    // Set again before each launch, so that a 0 or a true afterwards can only come from that
    // launch.
    PlayerData::levelInfo().passLevelCountToday = 3;
    Times().isShouldShowDailyReward = false;
    Launch(TimeSpan::FromHours(each.hoursLater));
    EXPECT_EQ(Times().loginDayCount(), each.days);
    EXPECT_EQ(Times().continuesLoginDayCount(), each.inARow);
    EXPECT_EQ(Times().isFirstLaunch, each.hoursLater == 0);
    EXPECT_EQ(Times().isFirstDay, each.days == 1);
    EXPECT_EQ(Times().isShouldShowDailyReward(), each.newDay);
    EXPECT_EQ(PlayerData::levelInfo().passLevelCountToday(), each.newDay ? 0 : 3);
  }
  EXPECT_THAT(Events(), Contains("grt_1r_2session_1d useless=null").Times(1));
  EXPECT_THAT(Events(), Contains("act_user_marketing user_active=null").Times(1));
}

TEST_F(StartupTest, AResumeCountsASessionAfterHalfAnHour) {
  Launch();
  // The jumps add up. 1800 seconds is not yet enough and 1801 is, so the resume in between did not
  // restart the measure. The one that counted did, as 60 seconds more add nothing.
  for (const auto& [seconds, sessions] : {std::pair{1800, 1}, {1, 2}, {60, 2}}) {
    Calendar::Jump(TimeSpan::FromSeconds(seconds));
    run->world.NotifyPause(false);
    EXPECT_EQ(Times().sessionCount(), sessions);
  }
}

TEST_F(StartupTest, EveryLoadCountsOnceHoweverItEnds) {
  Callback<> late;
  std::vector<float> shares;
  const std::vector<StartupLoad> loads{{"twice", [](Callback<> report) { report(), report(); }},
                                       {"late", [&](Callback<> report) { late = report; }},
                                       {"throws", [](Callback<>) { throw std::runtime_error("broken"); }},
                                       {"at once", [](Callback<> report) { report(); }}};
  GameManager& manager = GameManager::instance();
  manager.MarkLoadingTimeInfo(GameManager::SplashStartLoad);
  // The second call comes while "late" is still open and must add no shares of its own.
  for (int call = 0; call < 2; ++call)
    manager.Loading({this, [&](float share) { shares.push_back(share); }}, loads);
  Advance(1.5);
  run->world.NotifyPause(true);
  Advance(2);
  run->world.NotifyPause(false);
  // Brings the last quarter. By now 1.5 + 2 seconds have passed, reported as 3 whole seconds, so
  // the time spent paused counts too.
  late();
  EXPECT_THAT(shares, ElementsAre(0.25f, 0.5f, 0.75f, 1));
  EXPECT_THAT(Events(), IsSupersetOf({"act_loading_finish show_loading_time=3",
                                      "act_loading_finish show_loading_time_first=1"}));
}

TEST_F(StartupTest, TheSurveySettingsAreTheServersOnlyWhenItAnswers) {
  // An empty optional is not equal to false, so a missing configuration fails the test instead of
  // passing for a closed survey.
  const auto isOpen = [] {
    const JObject& survey = StatusManager::instance().surveyConfig;
    return survey ? std::optional(ABTest::JsonExtension::GetBool(survey, "isOpen")) : std::nullopt;
  };
  for (const auto kind : {host::Fault::Kind::Refuse, host::Fault::Kind::Fail}) {
    Restart();
    SetFault(host::StandIn::Server, kind);
    GameManager::instance();
    Advance();
    EXPECT_EQ(isOpen(), false) << "the shipped configuration stays";
  }
  cdn.Write(
      "quillon/v3/abtest/getConfig",
      R"({"status": {"code": 0}, "data": {"configVersion": 1, "data": {"surveyConfig": {"isOpen": true}}}})");
  Launch();
  Advance();
  EXPECT_EQ(isOpen(), true);
}

TEST_F(StartupTest, UnreadableLevelsAreReportedAndTheSaveIsLeftAlone) {
  Launch();
  PlayerData::levelInfo().unlockIndex = 30;
  RestartWithout("data/level");
  GoHome();
  EXPECT_TRUE(IsShowing("LoadError"));
  EXPECT_FALSE(IsShowing("LVContent"));
  EXPECT_EQ(PlayerData::levelInfo().unlockIndex(), 30);
  EXPECT_FALSE(PlayerData::guideInfo().isAllPassDone());
}

TEST_F(StartupTest, WithoutTheFilmTheFirstLevelFollowsAtOnce) {
  RestartWithout("filmhead");
  PlayerData::settingInfo().isCCPAAccepted = true;
  Scenes::Get().LoadAsync("Splash");
  Advance(5);
  EXPECT_EQ(Scenes::Get().activeName(), "Game");
}

TEST_F(StartupTest, AStoryLeftUnfinishedDoesNotLendItsChipsToTheNext) {
  Launch();
  PlayerData::levelInfo().unlockIndex = 12;
  // A section left over from the story under way; moving on to story 2 must set it back to 0.
  PlayerData::storyInfo().unlockSectionIndex = 1;
  GoHome();
  EXPECT_EQ(PlayerData::storyInfo().unlockStoryIndex(), 2);
  EXPECT_EQ(PlayerData::storyInfo().unlockSectionIndex(), 0);
}

}  // namespace
