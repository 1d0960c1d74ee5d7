/*
 * Takes the story quiz from its tab-separated table to the stored progress and the medal.
 * QuizManager holds the parsed questions by story and chip, while a QuizInfoBean remembers what
 * one story's player answered or missed and picks the next question. Progress is kept as one line
 * of text in the preferences. The fixture starts the calendar at a set time, so stored times and
 * waits can be compared exactly.
 */
#include <gmock/gmock.h>

#include "core/levels/level_util.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/base/random.h"
#include "engine/storage/prefs.h"
#include "engine/time/calendar.h"
#include "engine/ui/selectable.h"
#include "resources/loading_test_base.h"
#include "story/components.h"
#include "story/quiz/quiz_info.h"
#include "story/quiz/quiz_manager.h"
#include "story/quiz/quiz_master_dialog.h"
#include "story/quiz/quiz_medal_manager.h"

using namespace engine;
using namespace testing;

namespace {

// Story numbers count from one here and from zero in the lookups, so story "1" is read back with
// GetQuizs(0).
std::string Row(const std::string& story, int chips, const std::string& relative = "",
                const std::string& right = "a", const std::string& position = "0,0") {
  return story + "\t" + std::to_string(chips) + "\t" + relative + "\tWho _?\tw\tx\ty\tz\t" + right + "\t" +
         position + "\n";
}

/// The first story has four questions with its first chip, the second of them its own, and one more with the
/// next.
class QuizTest : public LoadingTestBase {
 protected:
  QuizTest() { Calendar::StartAt(DateTime(2024, 3, 5, 12, 0, 0)); }

  QuizInfoBean& UseTable() {
    table.Parse(Row("1", 1) + Row("1", 1, "true") + Row("1", 1) + Row("1", 1) + Row("1", 2, "true"));
    return *quizzes.GetQuizInfoByStoryIndex(0);
  }
  // Asking is not a plain read: the question picked stays the current one until it is answered,
  // missed or reset. No question reads as -1.
  static int Offered(QuizInfoBean& record, int chips) {
    const QuizBean* quiz = record.GetCurrentQuizBean(0, chips);
    return quiz ? quiz->indexInStory : -1;
  }

  QuizManager& table = QuizManager::instance();
  QuizInfo& quizzes = QuizInfo::instance();
};

TEST_F(QuizTest, BadRowsAreLeftOutAndTakeNoPlace) {
  // Only the first, the sixth and the last row survive. The others fail on a story that is no
  // number, an answer letter outside a to d, a missing letter or a surplus column. In the sixth,
  // "yes" does not mark a chip's own question and "here" falls back to the position 0,0.
  table.Parse(Row("1", 2, "TRUE", "C", "120,-300") + "\r\n" + Row("one", 2) + Row("1", 2, "", "e") +
              Row("1", 2, "", "") + Row("1", 2, "", "a", "0,0\t") + Row("1", 3, "yes", "b.", "here") +
              Row("2", 1));

  const auto story = table.GetQuizs(0).value();
  ASSERT_EQ(story.size(), 2u);
  EXPECT_THAT(story[0]->quizAnswers, ElementsAre("A.w", "B.x", "C.y", "D.z"));
  EXPECT_EQ(story[0]->rightIndex, 2);
  EXPECT_THAT(story[0]->position, IsAt(120, -300));
  EXPECT_EQ(story[1]->indexInStory, 1);
  EXPECT_EQ(story[1]->rightIndex, 1);
  EXPECT_THAT(story[1]->position, IsAt(0, 0));
  EXPECT_EQ(table.GetQuizs(1)->at(0)->indexInStory, 0);

  EXPECT_EQ(table.GetRelativeQuiz(0, 2), story[0]);
  EXPECT_EQ(table.GetRelativeQuiz(0, 3), nullptr);
  // A known story without unlocked questions gives an empty list, an unknown story no list at all.
  EXPECT_THAT(table.GetUnlockQuizs(0, 1), Optional(IsEmpty()));
  EXPECT_EQ(table.GetUnlockQuizs(7, 1), std::nullopt);
}

TEST_F(QuizTest, LoadsReportEvenWhenTheirAssetsAreMissing) {
  shipped.Add("data/quiz", {{EntryOf<TextAsset>("quiz"), ""}});
  shipped.Open();
  table.LoadAsync(Note("table"));
  // A second load while the first is still running loses its callback, whereas a load after the
  // end reports at once, before any settling.
  table.LoadAsync(Note("dropped"));
  QuizMedalManager::instance().LoadAsync(Note("medal"));
  Settle();
  table.LoadAsync(Note("again"));

  EXPECT_THAT(events, UnorderedElementsAre("table", "medal", "again"));
  EXPECT_EQ(Offered(*quizzes.GetQuizInfoByStoryIndex(0), 2), -1);
  EXPECT_EQ(QuizMedalManager::instance().GetQuizMedalPanel(), nullptr);
}

TEST_F(QuizTest, TheMedalDialogCanBeLeftWithoutAMedal) {
  RegisterStoryComponents();
  const engine::Ref<Object> dialog = Parse(R"(<Object>
    <QuizMasterDialog medalNode="." titleImg="#Words" storyNameTmp="#Words" descTmp="#Words" continueBtn="#continue"
                      playOpenSound="false" playCloseSound="false"/>
    <Object name="Words"><CanvasGroup/><Text/></Object><Object name="continue"><Button/></Object></Object>)")
                                         ->Instantiate();
  // The first press of back comes after 1.5 seconds and is ignored; the second, 0.3 seconds later,
  // closes the dialog.
  for (const double seconds : {1.5, 0.3}) {
    ASSERT_TRUE(dialog) << "it stays until its texts have faded in";
    Advance(seconds);
    Input::PushBack();
    Step();
  }
  EXPECT_FALSE(dialog);
}

TEST_F(QuizTest, StoredProgressReadsBackOrStartsAfresh) {
  for (const char* sound : {"False,0|3,1|1,2024-03-05 18:22:10,-1", "True,,,,-1"}) {
    EXPECT_EQ(QuizInfoBean(0, sound).ToString(), sound);
  }
  // One unreadable field discards the whole line, so even a valid "True" in front of it is lost.
  for (const char* damaged : {"", "True,0,,", "True,0|x,,,-1", "True,0,,yesterday,-1", "True,0,,,none"}) {
    EXPECT_EQ(QuizInfoBean(0, damaged).ToString(), "False,,,,-1") << damaged;
  }
}

TEST_F(QuizTest, EachChipAsksItsOwnQuestionFirstAndTheLastAnswerWinsTheMedal) {
  QuizInfoBean& record = UseTable();
  EXPECT_EQ(Offered(record, 0), -1);
  EXPECT_EQ(Offered(record, 1), 1);
  EXPECT_EQ(Offered(record, 2), 1) << "an offered question stays until it is answered";
  record.Error(1);
  record.Error(1);
  EXPECT_EQ(Prefs::GetString("story_quiz_index_0"), "False,,1|1,2024-03-05 12:00:00,-1");

  for (int left = 4; left > 0; --left) record.Answer(Offered(record, 1));
  EXPECT_THAT(record.errorIndexes, IsEmpty());
  EXPECT_EQ(Offered(record, 1), -1);
  // Question 1 was already answered, and answering it again must not stand in for the fifth
  // question that is still open.
  record.Answer(1);
  EXPECT_FALSE(record.isComplete);

  ASSERT_EQ(Offered(record, 2), 4);
  record.Answer(4);
  EXPECT_TRUE(QuizInfoBean(0, Prefs::GetString("story_quiz_index_0")).isComplete);
  EXPECT_EQ(quizzes.quizMasterCollect(), 0);
  EXPECT_EQ(quizzes.GetCollectedMedalCount(), 0) << "only finished stories count";
  PlayerData::storyInfo().unlockStoryIndex = 2;
  EXPECT_EQ(quizzes.GetCollectedMedalCount(), 1);
}

TEST_F(QuizTest, MissedQuestionsAreDrawnOnceInSixOnTopOfTheirShare) {
  UseTable();
  QuizInfoBean record(0, "False,1,2|9,,-1");
  Random::Seed(1);
  std::map<int, int> drawn;
  // Resetting drops the offered question but keeps the answered and missed ones, so each round
  // draws afresh from 0, 2 and 3. A sixth of the 1800 draws, 300, goes to the missed question 2.
  // The other 1500 are shared equally, which gives 500 each and 800 for question 2. The missed
  // index 9 is not in the table and is never drawn.
  for (int draw = 0; draw < 1800; ++draw, record.Reset()) ++drawn[Offered(record, 1)];

  const auto about = [](int count) { return AllOf(Gt(count - 70), Lt(count + 70)); };
  EXPECT_THAT(drawn, ElementsAre(Pair(0, about(500)), Pair(2, about(800)), Pair(3, about(500))));
}

TEST_F(QuizTest, AWrongAnswerClosesTheQuizForThreeMinutes) {
  QuizInfoBean& record = UseTable();
  EXPECT_FALSE(quizzes.isQuizUnlock());
  PlayerData::storyInfo().unlockSectionIndex = 1;
  EXPECT_TRUE(quizzes.isQuizUnlock());
  EXPECT_FALSE(LevelUtil::IsQuizAvailable());
  PlayerData::storyInfo().unlockStoryIndex = 1;

  record.Error(0);
  // The remaining time is shown in whole seconds and reads 0 already, but the quiz opens only when
  // 181 full seconds have passed.
  Calendar::Jump(TimeSpan::FromSeconds(180.9));
  EXPECT_EQ(record.WaitSeconds(), 0);
  EXPECT_FALSE(LevelUtil::IsQuizAvailable());
  Calendar::Jump(TimeSpan::FromSeconds(0.1));
  EXPECT_TRUE(LevelUtil::IsQuizAvailable());

  // Setting the clock back from 181 to 19 seconds before the mistake lengthens the wait to 180 +
  // 19 seconds.
  Calendar::Jump(TimeSpan::FromSeconds(-200));
  EXPECT_EQ(record.WaitSeconds(), 199);
  record.Reset();
  EXPECT_TRUE(record.IsReady());
}

}  // namespace
