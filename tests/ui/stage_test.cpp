/*
 * Tests the stage that CreateStage builds: scene transitions with their covers, and the center and
 * top messages. The fixture registers both sets of components, opens the real resources and gives
 * the world a source that answers each scene name with an empty object, so that just the stage
 * itself is at work. The tests call the managers through their instances and look at the objects
 * at chosen moments. Exceptions logged during a test fail it in TearDown.
 */
#include "ui/stage.h"
#include "engine/assets/resources.h"
#include "engine/input/event_system.h"
#include "engine/storage/data_folder.h"
#include "engine/text/text.h"
#include "framework/components.h"
#include "support/world_test.h"
#include "ui/components.h"
#include "ui/messages/message_items.h"
#include "ui/messages/message_manager.h"
#include "ui/transition/bg_fit_manager.h"
#include "ui/transition/scene_transition_manager.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// The game's own stage, with empty scenes.
class StageTest : public WorldTest {
 protected:
  StageTest() {
    BaseFramework::RegisterComponents();
    RegisterToolkitComponents();
    Resources::Open(DataFolder::assetsPath());
    world.scenes().set_source([this](const std::string&) { return Parse("<Object/>"); });
    // The capture starts right before the stage is made, so it counts only warnings logged from
    // here on.
    const LogCapture warnings(LogType::Warning);
    CreateStage();
    EXPECT_THAT(warnings.lines(), ElementsAre());
  }
  void TearDown() override { EXPECT_THAT(exceptions.lines(), ElementsAre()); }
};

TEST_F(StageTest, EachChangeHasItsCoverBlocksTouchesAndReportsOneExit) {
  struct Change {
    const char* scene;
    const char* cover;
    bool pageBehind;
  };
  int exits = 0;
  SceneTransitionManager& transition = SceneTransitionManager::instance();
  transition.onExitCallback.Add(&transition, [&](auto&) { ++exits; });

  // The changes run in sequence, and the cover depends on the scene being left as well as the one
  // entered: Game comes with the curtain at first, but with the paper from StoryDetail.
  for (const auto& [scene, cover, pageBehind] : {Change{"Game", "CurtainAni", true},
                                                 {"StoryDetail", "PaperAni", true},
                                                 {"Game", "PaperAni", true},
                                                 {"StoryArchive", "CurtainAni", true},
                                                 {"ArchiveDetail", "PaperAni", true},
                                                 {"Loading", "CurtainAni", false}}) {
    SCOPED_TRACE(scene);
    SceneTransitionManager::ChangeScene(scene);
    EXPECT_FALSE(EventSystem::enabled());
    // After 1 s the new scene is active and touches work again, while the cover is still in view
    // and the exit not yet reported; both are done after 2 s.
    Advance(1);
    EXPECT_EQ(world.scenes().activeName(), scene);
    EXPECT_TRUE(Object::FindActive(cover));
    EXPECT_TRUE(EventSystem::enabled());
    EXPECT_EQ(exits, 0);
    Advance(1);
    // Sets the count back to 0, so that each change is held to exactly one exit.
    EXPECT_EQ(std::exchange(exits, 0), 1);
    EXPECT_FALSE(Object::FindActive(cover));
    EXPECT_EQ(BgFitManager::instance().paperObj()->activeSelf(), pageBehind);
  }
}

TEST_F(StageTest, ANewNoticeReplacesTheLastAndGetsItsFullTime) {
  MessageManager& messages = MessageManager::instance();
  for (const char* text : {"first", "second"}) {
    messages.ShowCenterMessage(text);
    messages.ShowTopMessage(text);
    Advance(0.1);
    EXPECT_GT(messages.object().GetComponentInChildren<CenterMessageItem>()->text->alpha(), 0.99);
    Advance(1.3);
  }
  // The second notice is now 1.4 s old and must still be up. It is gone at 2.4 s, so a timer left
  // over from the first, started 2.8 s ago, would have hidden it already.
  const auto& toast = *messages.object().GetComponentInChildren<CenterMessageItem>();
  const auto& banner = *messages.object().GetComponentInChildren<TopMessageItem>();
  EXPECT_EQ(banner.text->text(), "second");
  EXPECT_TRUE(toast.object().activeSelf());
  EXPECT_EQ(banner.moveView->status, MoveView::Status::In);
  Advance(1);
  EXPECT_FALSE(toast.object().activeSelf() || banner.object().activeSelf());
}

}  // namespace
