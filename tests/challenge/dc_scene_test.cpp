#include "challenge/dc_manager.h"
#include "core/status_manager.h"
#include "engine/assets/resources.h"
#include "engine/scene/scenes.h"
#include "framework/log.h"
#include "hosted/hosted_test.h"
#include "support/log_capture.h"
#include "ui/transition/scene_transition_manager.h"

namespace {

using namespace engine;
using QRN2::DC::DCManager;

class DCSceneTest : public HostedTest {
 protected:
  /// Restarts on a copy of the game's assets that ships this pack for March.
  void ShipMarch(const std::string& verses, const std::string& questions) {
    std::filesystem::copy(DataFolder::assetsPath(), assets.path(), std::filesystem::copy_options::recursive);
    assets.Write("march", Archive::Pack({{EntryOf<TextAsset>("DC_verse_03"), verses},
                                         {EntryOf<TextAsset>("DC_quiz_03"), questions}}));
    const Archive builtIn = Archive::Open(DataFolder::assetsPath() / Resources::kFileName);
    std::map<std::string, std::string> entries;
    for (const std::string& entry : builtIn.Entries()) entries[entry] = *builtIn.Read(entry);
    entries.at(EntryOf<TextAsset>("AssetBundleSetting/localAssetName")) += "dc/dc_03,march\n";
    assets.Write(Resources::kFileName, Archive::Pack(entries));
    Restart({}, assets.path());
  }

  TempFolder assets;
};

TEST_F(DCSceneTest, APackWithoutAUsableQuestionLeadsHome) {
  ShipMarch("3\tSpring\t1\tRain\tPsalm 1\t[1] a\n", "3\tx\tQ\ta\tb\tc\td\tA\n");
  BaseFramework::Log::set_logTesselStack(true);
  const LogCapture errors(LogType::Error), exceptions(LogType::Exception);
  DCManager::instance().LoadDefaultData([] { SceneTransitionManager::ChangeScene("DailyChallenge"); });
  ASSERT_TRUE(DCManager::instance().GetDCBean());
  Advance(8);
  EXPECT_THAT(errors.lines(), testing::Contains(testing::HasSubstr("Current month dc bean is empty")));
  EXPECT_EQ(Scenes::Get().activeName(), "Loading");
  EXPECT_EQ(StatusManager::instance().mapShowFrom, "daily_challenge");
  EXPECT_THAT(exceptions.lines(), testing::IsEmpty());
}

}  // namespace
