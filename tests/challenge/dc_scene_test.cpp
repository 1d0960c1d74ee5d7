/*
 * Runs the hosted game into the DailyChallenge scene on a March pack chosen by the test. ShipMarch
 * copies the game's assets, adds the pack to the copy and restarts on it; the month is then loaded
 * and the scene changed. The tests follow what comes next: the way home when no question is
 * usable, and a first question that survives a restart.
 */
#include "challenge/dc_manager.h"
#include "challenge/quiz/dc_quiz_controller.h"
#include "challenge/records/dc_info.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/assets/resources.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "framework/log.h"
#include "hosted/hosted_test.h"
#include "support/log_capture.h"
#include "ui/transition/scene_transition_manager.h"

namespace {

using namespace engine;
using namespace QRN2::DC;

class DCSceneTest : public HostedTest {
 protected:
  /// Restarts on a copy of the game's assets that ships this pack for March.
  void ShipMarch(const std::string& verses, const std::string& questions) {
    ShipMarch(Archive::Pack(
        {{EntryOf<TextAsset>("DC_verse_03"), verses}, {EntryOf<TextAsset>("DC_quiz_03"), questions}}));
  }

  /// The same with the March pack that the server offers.
  void ShipMarch() {
    const auto served = DataFolder::programPath() / "cdn/android/online/1/dc";
    for (const auto& file : std::filesystem::directory_iterator(served)) {
      // The file name goes on after the month, so the folder is searched by prefix. The return
      // skips the failure below, which is reached only when nothing matches.
      if (file.path().filename().string().starts_with("dc_03_")) return ShipMarch(*Files::Read(file.path()));
    }
    FAIL() << "no March pack in " << served;
  }

  void ShipMarch(const std::string& pack) {
    // The whole folder is copied so that the changes below leave the game's own assets untouched.
    std::filesystem::copy(DataFolder::assetsPath(), assets.path(), std::filesystem::copy_options::recursive);
    assets.Write("march", pack);
    const Archive builtIn = Archive::Open(DataFolder::assetsPath() / Resources::kFileName);
    // One entry has to change, so all are read out and packed again.
    std::map<std::string, std::string> entries;
    for (const std::string& entry : builtIn.Entries()) entries[entry] = *builtIn.Read(entry);
    // Adds a line that leads from the pack's name to the file "march" written above. `at` throws
    // if the list is absent, where `[]` would quietly create one.
    entries.at(EntryOf<TextAsset>("AssetBundleSetting/localAssetName")) += "dc/dc_03,march\n";
    assets.Write(Resources::kFileName, Archive::Pack(entries));
    // Comes last, since the game must find the pack and the new list in place when it starts.
    Restart({}, assets.path());
  }

  void Enter() {
    // No month is passed, so the game's current month has to be March. The scene changes from the
    // callback, once the content is loaded.
    DCManager::instance().LoadDefaultData([] { SceneTransitionManager::ChangeScene("DailyChallenge"); });
    Advance(3);
  }

  TempFolder assets;
};

TEST_F(DCSceneTest, APackWithoutAUsableQuestionLeadsHome) {
  ShipMarch("3\tSpring\t1\tRain\tPsalm 1\t[1] a\n", "3\tx\tQ\ta\tb\tc\td\tA\n");
  BaseFramework::Log::set_logTesselStack(true);
  const LogCapture errors(LogType::Error), exceptions(LogType::Exception);
  DCManager::instance().LoadDefaultData([] { SceneTransitionManager::ChangeScene("DailyChallenge"); });
  // The verses are good, so the month itself must be there; the error expected below then comes
  // from its lack of questions and not from a missing pack.
  ASSERT_TRUE(DCManager::instance().GetDCBean());
  Advance(8);
  EXPECT_THAT(errors.lines(), testing::Contains(testing::HasSubstr("Current month dc bean is empty")));
  EXPECT_EQ(Scenes::Get().activeName(), "Loading");
  EXPECT_EQ(StatusManager::instance().mapShowFrom, "daily_challenge");
  EXPECT_THAT(exceptions.lines(), testing::IsEmpty());
}

/// The month in which the challenge was entered before: never, or in a month whose pack is not at hand.
class DCFirstEntryTest : public DCSceneTest, public testing::WithParamInterface<int> {};

TEST_P(DCFirstEntryTest, TheFirstQuestionOfAMonthIsKeptAndItsStartReportedOnce) {
  ShipMarch();
  DCInfo::instance().lastMonth = GetParam();
  PlayerData::guideInfo().isDCGuideDone = true;
  Enter();
  ASSERT_TRUE(DCQuizController::instance && DCQuizController::instance->quizBean());
  const int first = DCQuizController::instance->quizBean()->index;
  // The question must be stored as soon as it is shown, or the restart below would have nothing to
  // restore.
  EXPECT_EQ(DCQuizProgress::Parse(Prefs::GetString(DCInfo::DC_QUIZ_PROGRESS)).quizIndex, first);
  EXPECT_EQ(DCInfo::instance().lastMonth(), 3);

  // Restarts on the same copied assets, so that March still has its pack.
  Restart({}, assets.path());
  Enter();
  ASSERT_TRUE(DCQuizController::instance && DCQuizController::instance->quizBean());
  EXPECT_EQ(DCQuizController::instance->quizBean()->index, first) << "the same question after a kill";
  // Entering again after the restart must not report either start a second time.
  EXPECT_THAT(Events(), testing::Contains("act_daily_challenge start=null").Times(1));
  EXPECT_THAT(Events(), testing::Contains("act_daily_challenge_quiz start=quiz_1").Times(1));
}

// Both values differ from 3, so each run is a first entry in March.
INSTANTIATE_TEST_SUITE_P(LastMonth, DCFirstEntryTest, testing::Values(0, 2));

}  // namespace
