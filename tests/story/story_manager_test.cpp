/*
 * Checks how verses are marked up and how story loads and downloads end when something is absent
 * or malformed. Ship provides the catalogue that the manager reads, and callbacks note their
 * outcome in a shared list. Every load must report, since its caller waits for that.
 */
#include "story/story_manager.h"

#include "framework/settings/app_setting.h"
#include "resources/loading_test_base.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class StoryManagerTest : public LoadingTestBase {
 protected:
  void Ship(const std::string& config) {
    shipped.Add("data/config/story", {{EntryOf<TextAsset>("story_config"), config}});
    shipped.Open();
  }

  StoryManager& stories = StoryManager::instance();
};

TEST(StoryBeanTest, MarksUpVerseNumbersAndShowsARepeatedTextOnce) {
  // An opening bracket is replaced wherever it stands, but a closing one only together with the
  // space after it. So "[1] " becomes a full number tag, while "[a]" keeps its closing bracket.
  const StoryBean story{0, "Light", "", "Genesis 1", {" [1] In [a]beginning ", "[2] Dark", "[2] Dark"}};
  const std::string first = "<indent=0em><size=26>1</size><indent=1.3em>In <indent=0em><size=26>a]beginning";
  const std::string verses = "\n" + first + "\n<indent=0em><size=26>2</size><indent=1.3em>Dark";
  EXPECT_EQ(story.GetStoryVerses(), story.GetStoryTitle() + verses);
  EXPECT_EQ(story.GetVerseContent(3) + story.GetVerseContent(-1), "");
}

TEST_F(StoryManagerTest, AStoryLoadEndsWithOrWithoutItsPack) {
  Ship(R"([{"index": 0, "storyName": "Light", "verses": ["[1] a"]}])");
  for (const int index : {0, 1, -1}) stories.LoadStoryByIndex(index, Note<>("loaded"));
  Settle();
  EXPECT_EQ(events.size(), 3u);
  EXPECT_EQ(stories.GetStory(0)->storyName, "Light");
  EXPECT_FALSE(stories.GetStory(1) || stories.GetChipSprite(0, 0) || stories.GetStoryContentPanel(0));
}

TEST_F(StoryManagerTest, ABrokenCatalogueIsReportedAndTheLoadEnds) {
  const LogCapture errors(LogType::Error);
  Ship(R"([{"index": "first"}])");
  stories.LoadStoryByIndex(0, Note<>("loaded"));
  // Nothing is advanced before this check: the callback has already run when the load call
  // returns.
  EXPECT_THAT(events, ElementsAre("loaded"));
  EXPECT_THAT(errors.lines(), testing::Contains(testing::HasSubstr("Parse story config error! ")));
  EXPECT_EQ(stories.GetStoryCount(), 0);
}

TEST_F(StoryManagerTest, ARefusedDownloadFailsAndClearsOnlyItsOwnMark) {
  BaseFramework::AppSetting::instance().debug = false;
  Ship("[]");
  const auto onEnd = [this](bool success) { events.push_back(success ? "done" : "failed"); };
  StoryManager::Download(5, {}, {&owner, onEnd});
  Advance(0.5);
  StoryManager::Download(6, {}, {&owner, onEnd});
  // Download 5 is now 1.1 seconds old and has failed, while download 6 is only 0.6 old. Half a
  // second later 6 ends too, clearing its mark without a call because its callback was
  // unregistered.
  Advance(0.6);
  EXPECT_THAT(events, ElementsAre("failed"));
  EXPECT_TRUE(StoryManager::IsDownloading(6));

  StoryManager::UnRegisterAll();
  Advance(0.5);
  EXPECT_THAT(events, ElementsAre("failed"));
  EXPECT_FALSE(StoryManager::IsDownloading());
}

}  // namespace
