/*
 * Runs the story detail scene with the real carousel, picture, verses and dialogs, in situations
 * that ordinary play seldom produces. Open writes the player's progress first and then changes the
 * scene, so the scene starts from that state. From there the tests call single parts of the
 * controller or move objects by hand, let time pass, and compare stored progress, visible objects
 * and logged events.
 */
#include "core/levels/level_manager.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/rig/rig_graphic.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "hosted/hosted_test.h"
#include "story/chips/story_chip_content.h"
#include "story/chips/story_chip_img.h"
#include "story/chips/story_chip_item.h"
#include "story/chips/story_detail_drag_guide.h"
#include "story/detail/story_detail_controller.h"
#include "story/detail/story_menu.h"
#include "story/picture/story_content_panel.h"
#include "story/story_manager.h"
#include "story/story_progress.h"
#include "story/verses/section_verse_content.h"
#include "story/verses/story_pass_dialog.h"
#include "support/log_capture.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/messages/move_view.h"
#include "ui/transition/scene_transition_manager.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

/// What play cannot reach, or only by rare luck. The fourth story has four sections of four levels.
class StorySceneTest : public HostedTest {
 protected:
  static constexpr int kStory = 3;

  /// Opens the fourth story with some chips placed and some sections passed, and waits for its carousel.
  void Open(int placed, int passed, int storyInProgress = kStory) {
    LevelManager::instance().LoadAsync({});
    // Each passed section adds four levels, so "passed" moves the level while "placed" moves the
    // chips. If the first is larger, the difference is the number of chips waiting to be placed.
    PlayerData::levelInfo().unlockIndex = LevelUtil::GetTotalLevelCount(kStory - 1, 2) + 4 * passed;
    PlayerData::funnelInfo().newStoryGuide = kStory;
    stories().unlockStoryIndex = storyInProgress;
    stories().unlockSectionIndex = placed;
    stories().currentStoryIndex = kStory;
    StatusManager::instance().storyShowFrom = "game";
    SceneTransitionManager::ChangeScene("StoryDetail", 0, StoryManager::instance().LoadStoryByIndex(kStory));
    Advance(2.5);
  }

  static StoryInfo& stories() { return PlayerData::storyInfo(); }
  static StoryDetailController& scene() { return StoryDetailController::instance(); }
  // A test also fails when its own checks hold but an exception was logged anywhere during its
  // run.
  void TearDown() override { EXPECT_THAT(exceptions.lines(), testing::IsEmpty()); }

  LogCapture exceptions{LogType::Exception};
};

TEST_F(StorySceneTest, AFinishedStoryShowsItsVersesAndReplaysSectionBySection) {
  Open(0, 4, kStory + 1);
  EXPECT_TRUE(IsShowing("Verses") && IsShowing("replay"));
  EXPECT_FALSE(IsShowing("continue") || IsShowing("Carousel"));

  StoryContentPanel& picture = *scene().storyContentPanel;
  const RigPlayer& player = picture.object().GetComponentInChildren<RigGraphic>()->player();
  std::vector<std::string> played;
  picture.Replay(true, {});
  EXPECT_EQ(player.timeScale(), 1.5f);
  // At most 600 steps of 0.1 seconds are taken, so a replay that never finishes fails after a
  // simulated minute instead of hanging. An animation is noted only when it differs from the last
  // one.
  for (int step = 0; step < 600 && picture.isReplaying; ++step, Advance(0.1)) {
    if (played.empty() || played.back() != player.CurrentAnimation())
      played.emplace_back(player.CurrentAnimation());
  }
  EXPECT_THAT(played, ElementsAre("show_0", "show_1", "show_2", "show_3", "loop_3"));
  EXPECT_EQ(player.timeScale(), 1);

  Restart();
  EXPECT_FALSE(Prefs::HasKey("reward_story")) << "quitting here earns nothing";
}

TEST_F(StorySceneTest, TwoWaitingChipsArePlacedInTurnAndPassTheStory) {
  Open(2, 4);
  // No tap follows: chips 3 and 4 must fly one after the other by themselves, and the second
  // placement passes the story.
  Advance(20);
  EXPECT_EQ(stories().unlockStoryIndex(), kStory + 1);
  EXPECT_EQ(stories().unlockSectionIndex(), 0);
  EXPECT_TRUE(EventSystem::enabled() && IsShowing("continue"));
}

TEST_F(StorySceneTest, ACancelledDoorSequenceGivesTouchesBackAndTheChipStillFlies) {
  Open(0, 1);
  ASSERT_FALSE(EventSystem::enabled());
  // Refreshing interrupts the sequence that has switched touches off. They must be back at once,
  // because the cancelled sequence no longer reaches its end to restore them.
  scene().storyChipContent->RefreshItem();
  EXPECT_TRUE(EventSystem::enabled());
  Advance(12);
  EXPECT_EQ(stories().unlockSectionIndex(), 1);
  EXPECT_TRUE(IsShowing("play"));
}

TEST_F(StorySceneTest, AChipThatMissesThePictureWaitsInItsSlotUntilTheSlotIsSetUpAgain) {
  Open(0, 1);
  StoryChipContent& carousel = *scene().storyChipContent;
  const Object& chip = carousel.firstItem()->chipImg->object();
  const Object* slot = chip.parent();
  Object& picture = scene().storyContentPanel->object();
  const Vec2 home = picture.localPosition();
  // The picture is moved far away so that the flight ends beside it, and its old place is kept for
  // the second half.
  picture.set_localPosition(home + Vec2(0, 5000));
  Advance(6);
  // The event proves that the chip did take off, without which the unchanged progress below would
  // mean nothing. Its label counts from one: story 3 and chip 0 give frag_4_1.
  ASSERT_THAT(Events(), Contains("act_story_play play_fragment_drag=frag_4_1"));
  ASSERT_EQ(stories().unlockSectionIndex(), 0);
  EXPECT_TRUE(carousel.isScrollEnable());
  // The chip's parent tells whether it rests in its slot, and it is watched for four seconds to
  // catch a repeated flight.
  for (int step = 0; step < 40; ++step, Advance(0.1)) {
    ASSERT_EQ(chip.parent(), slot) << "it took off again after " << step * 0.1 << " s";
  }

  picture.set_localPosition(home);
  carousel.RefreshItem();
  Advance(4);
  EXPECT_EQ(stories().unlockSectionIndex(), 1);
}

TEST_F(StorySceneTest, PlayLeadsHomeWithoutALevelOrItsPack) {
  Open(0, 0);
  // Level 63 is still played directly, the very next one already leads to "Loading", and so does
  // 1696.
  for (const auto& [level, target] : {std::pair{63, "Game"}, {64, "Loading"}, {1696, "Loading"}}) {
    PlayerData::levelInfo().unlockIndex = level;
    EXPECT_EQ(StoryDetailController::PlaySceneName(), target) << level;
  }
}

TEST_F(StorySceneTest, TheNewStorySequenceWalksBackFromTheGift) {
  Open(0, 0);
  StoryChipContent& carousel = *scene().storyChipContent;
  carousel.ShowNewStoryGuide();
  // While the sequence runs there is no first item and scrolling is off; both must return within
  // four seconds.
  EXPECT_FALSE(carousel.firstItem() || carousel.isScrollEnable());
  Advance(4);
  EXPECT_TRUE(carousel.firstItem() && carousel.isScrollEnable() && IsShowing("play"));
}

TEST_F(StorySceneTest, ASectionsVersesLeadOnToTheNextChip) {
  Open(1, 1);
  // The verses of the first section are opened directly, as its chip is already placed and no
  // flight would lead to them.
  scene().sectionVerseContent->SectionPassShowVerse(kStory, 0);
  Advance(2);
  EXPECT_THAT(scene().sectionVerseContent->storyText->PlainText(), testing::StartsWith("Genesis"));
  const MoveView& playPanel = *scene().storyMenu->playPanelView;
  EXPECT_EQ(playPanel.status, MoveView::Status::Out) << "Play would cover the continue button";
  Tap("next");
  Advance(3);
  EXPECT_EQ(playPanel.status, MoveView::Status::In);
  EXPECT_EQ(scene().storyChipContent->firstItem()->state(), ChipState::Collecting);
  EXPECT_THAT(Events(), Contains("scr_fragment_pass click_btn_continue=frag_4_1"));
}

TEST_F(StorySceneTest, TheDragGuideCarriesTheChipUpToThePicture) {
  Open(0, 0);
  auto& guide = *Object::FindActive("Overlay")->GetComponentInChildren<StoryDetailDragGuide>();
  guide.StartGuide(1);
  // The chip is caught at one moment of its way, so changing the guide's timing breaks this check
  // even if its path stays the same.
  Advance(2.95);
  EXPECT_NEAR(guide.chipImg->object().position().y, scene().storyContentPanel->object().position().y, 0.3);
}

TEST_F(StorySceneTest, ThePassDialogPaysTheReward) {
  Open(0, 0);
  // Passing the story records the reward as owed, and claiming it in the dialog turns it into
  // coins. The fourth story pays 120, where the first pays 60 and the second 80.
  StoryProgress::PassStory();
  DialogManager::instance().Open<StoryPassDialog>("StoryPass", [](StoryPassDialog& dialog) {
    dialog.Init({0, 0});
  });
  Advance(4);
  Tap("claim");
  Advance(3);
  EXPECT_EQ(PlayerData::coinInfo().coin(), Const::Value::DEFAULT_COIN + 120);
  EXPECT_FALSE(DialogManager::instance().IsDialogShowing());
}

}  // namespace
