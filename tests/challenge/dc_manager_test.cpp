/*
 * Checks what DCManager makes of a month's pack: which rows it keeps, how it draws questions, when
 * a month counts as empty and how a refused download ends. Tests that need content ship a small
 * March pack first, then load it and compare the results with the recorded events and errors.
 */
#include "challenge/dc_manager.h"

#include "engine/storage/data_folder.h"
#include "resources/loading_test_base.h"

namespace {

using namespace engine;
using namespace QRN2::DC;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class DCManagerTest : public LoadingTestBase {
 protected:
  void ShipMarch(const std::string& verses, const std::string& questions) {
    shipped.Add("dc/dc_03",
                {{EntryOf<TextAsset>("DC_verse_03"), verses}, {EntryOf<TextAsset>("DC_quiz_03"), questions}});
    shipped.Open();
  }

  TempFolder data;
  // Declared after `data`, whose path it takes, and so destroyed before that folder is.
  DataFolder folder{data.path()};
  LogCapture errors{LogType::Error};
  DCManager& content = DCManager::instance();
};

TEST(DCBeanTest, APassageHasALineForEachVerse) {
  const DCBean bean{
      3, "Spring", {{1, "Rain", "Psalm 1", "[9] One [10] Two [11]Three"}, {0, "Other", "Job 1", "[1] No"}}};
  // The single-digit 9 is padded to the width of two. "[11]Three" has no space after its bracket,
  // so number and text are not parted and the bracket stays.
  EXPECT_EQ(bean.GetVerse(1),
            "<b><size=34>Psalm 1</size></b>\n<indent=0em><size=24> 9</size><indent=1.3em>One\n"
            "<indent=0em><size=24>10</size><indent=1.3em>Two\n<indent=0em><size=24>11]Three\n");
}

TEST_F(DCManagerTest, UnreadableRowsAreSkippedAndOnlyExistingQuestionsAreDrawn) {
  ShipMarch(
      "3\tSpring\t2\tRain\tPsalm 1\t[1] a\n3\tOther\t1\tSun\tJob 1\t[1] b\n3\tshort\nx\tT\t1\tP\tC\tV\n",
      "3\t200\tWho?\ta\tb\tc\td\tc\n3\t7\tWhat?\ta\tb\tc\td\tB\textra\n3\t8\tshort\n3\t9\tSeven\ta\tb\tc\td\n"
      "3\t320\tQ\ta\tb\tc\td\tA\n3\t10\tQ\ta\tb\tc\td\tE\n3\t7\tAgain\ta\tb\tc\td\tA\n");
  for (const int month : {3, 3, 4}) content.LoadDefaultData(Note<>("loaded"), month);
  // Three loads give two notes: March reports each time, while month 4 has no pack and leaves an
  // error instead.
  EXPECT_THAT(events, ElementsAre("loaded", "loaded"));
  EXPECT_THAT(errors.lines(), Contains(HasSubstr("init dc quiz bean failed")).Times(4));
  EXPECT_THAT(errors.lines(), Contains(HasSubstr("Load atlas failed")).Times(1));
  EXPECT_EQ(content.GetDCBean(3)->title, "Spring");
  EXPECT_EQ(content.GetDCBean(3)->storyBeans.size(), 2u);
  // Rain is number 2 in the table and is asked for as 1.
  EXPECT_EQ(content.GetDCBean(3)->GetStoryTitle(1), "Rain");
  // The first row for question 7 wins: its B gives 1, where the later row's A would give 0. Below,
  // the lower-case c of question 200 counts as 2.
  EXPECT_EQ(content.GetDCQuizBean(3, 7)->rightIndex, 1);
  EXPECT_EQ(content.GetDCQuizBean(3, 200)->rightIndex, 2);

  // A question marked correct is not drawn again until the others are used up, so two draws must
  // give both. Further rounds show that the pool then starts over.
  for (int round = 0; round < 5; ++round) {
    std::set<int> drawn;
    for (int i = 0; i < 2; ++i) {
      const int index = content.GetRandomDCQuizBean(3)->index;
      DCQuizAnswerStateInfo::instance().SetState(3, index, DCQuizAnswerState::State::Correct);
      drawn.insert(index);
    }
    EXPECT_THAT(drawn, ElementsAre(7, 200));
  }
}

TEST_F(DCManagerTest, APackWithoutAUsableQuestionIsEmpty) {
  ShipMarch("3\tSpring\t1\tRain\tPsalm 1\t[1] a\n", "3\tx\tQ\ta\tb\tc\td\tA\n");
  // A month not yet loaded does not count as empty; only a load can show that.
  EXPECT_FALSE(content.IsDCLevelEmpty(3));
  // The second load must not add the story again, as the count below confirms.
  for (int visit = 0; visit < 2; ++visit) content.LoadDefaultData({}, 3);
  EXPECT_TRUE(content.IsDCLevelEmpty(3));
  EXPECT_FALSE(content.GetRandomDCQuizBean(3));
  EXPECT_EQ(content.GetDCBean(3)->storyBeans.size(), 1u);
}

TEST_F(DCManagerTest, ARefusedDownloadFailsASecondLaterAndBlocksNoOther) {
  shipped.Open();
  DCManager::Download(4, {},
                      {&owner, [this](bool success) { events.push_back(success ? "finished" : "failed"); }});
  // 0.9 and then 1.1 seconds bracket the one-second failure; the flag must clear with it.
  Advance(0.9);
  EXPECT_TRUE(DCManager::isDowaloading());
  Advance(0.2);
  EXPECT_FALSE(DCManager::isDowaloading());
  EXPECT_THAT(events, ElementsAre("failed"));
}

}  // namespace
