/*
 * Tests the saved records of the daily quiz: the text form of a day's progress, the stars,
 * pictures and coins that a day earns, the change to a new day, and the file of question states.
 * The helpers hand out singletons, so a test sets the month, day or file it needs before it reads
 * a result. The last test follows the longest path: a finished day is reckoned, its payment stops
 * after some number of steps, the game restarts, and Settle has to bring the records to the same
 * end from there.
 */
#include "challenge/records/dc_earnings.h"
#include "challenge/records/dc_info.h"
#include "challenge/records/dc_quiz_answer_state_info.h"
#include "core/records/coin_info.h"
#include "engine/storage/frame_files.h"
#include "framework/event_manager.h"
#include "hosted/hosted_test.h"
#include "meta/tasks/quest_achieve_messager.h"

namespace {

using namespace engine;
using namespace QRN2::DC;
using State = DCQuizAnswerState::State;
using testing::ElementsAre;

DCInfo& Info() { return DCInfo::instance(); }
DCEarnings& Owed() { return DCEarnings::instance(); }
DCQuizAnswerStateInfo& States() { return DCQuizAnswerStateInfo::instance(); }

// The first value, 10, is the highest that Parse accepts there, and the third is the number of
// right answers, which may not exceed the first.
DCQuizProgress FinishedDay(int correctCount) { return {10, 5, correctCount, 0, 1, {}}; }

TEST(DCQuizProgressTest, KeepsItsTextForm) {
  const DCQuizProgress progress{2, 17, 1, 9.25f, 3, {0, 2}};
  EXPECT_EQ(progress.ToString(), "2,17,1,9.25,3,0|2");
  // A field after the list is ignored, so a longer line still reads.
  EXPECT_EQ(DCQuizProgress::Parse("2,17,1,9.25,3,0|2,later"), progress);
  EXPECT_EQ(DCQuizProgress::Default().ToString(), "0,-1,0,15,3,");
}

TEST(DCQuizProgressTest, DamageReadsAsTheStartOfADay) {
  // Each text breaks one rule, such as a third value above the first (2 > 1), a fourth above 15 or
  // not a number, or a list with a 4, a repeat or four entries. One bad field discards the whole
  // line.
  for (const char* text :
       {"", "1,5,0", "x,5,0,9,3,", "11,5,0,9,3,", "1,320,0,9,3,", "1,5,2,9,3,", "1,5,0,16,3,", "1,5,0,nan,3,",
        "1,5,0,9,4,", "1,5,0,9,3,4", "1,5,0,9,3,1|1", "1,5,0,9,3,0|1|2|3"}) {
    EXPECT_EQ(DCQuizProgress::Parse(text), DCQuizProgress::Default()) << text;
  }
}

using DCRecordsTest = HostedTest;

TEST_F(DCRecordsTest, AnswersMakeStarsAndStarsMakePictures) {
  // Stars come at 2, 4 and 7 right answers; the pairs stand on both sides of each step.
  for (const auto& [right, stars] : {std::pair{1, 0}, {2, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}, {10, 3}})
    EXPECT_EQ(FinishedDay(right).GetStar(), stars) << right;
  for (const auto& [total, pictures] :
       {std::pair{-1, 0}, {3, 0}, {4, 1}, {13, 1}, {14, 2}, {30, 3}, {49, 3}, {57, 4}}) {
    Info().SetMonthTotalStar(6, total);
    EXPECT_EQ(Info().GetStoryIndex(6), pictures) << total;
  }
  // The second picture is reached at 14 stars, so 21 leaves 21 - 14 = 7 towards the next. Month 5
  // then counts 2 pictures and month 6 still has 4 from the loop's last total, 57, which makes 6.
  Info().SetMonthTotalStar(5, 21);
  EXPECT_EQ(Info().GetCurStoryStar(5, 2), 7);
  EXPECT_EQ(Info().GetCollectPictureCount(), 6);
}

TEST_F(DCRecordsTest, ADayIsNewByItsNumberOrItsMonthButNotItsYear) {
  for (const auto& [now, isNew] : {std::pair{DateTime(2027, 3, 5), false},
                                   {DateTime(2028, 3, 5), false},
                                   {DateTime(2027, 3, 6), true},
                                   {DateTime(2027, 4, 5), true}}) {
    Info().lastMonth = 3;
    Info().StartDay(5);
    FinishedDay(3).Save();
    Info().RollOverTo(now);
    EXPECT_NE(Info().IsTodayQuizFinish(), isNew);
  }
}

TEST_F(DCRecordsTest, AShortOrDamagedStateFileIsFilledWithUnusedQuestions) {
  // After the leading space, 0 is Correct and 1 is Wrong; x, 9 and the absent rest become 5,
  // UnUsed. With question 319 set, the file has 2 + 317 + 1 = 320 characters.
  data.Write("DC/State/7.txt", " 01x9\n");
  EXPECT_EQ(States().GetState(7, 1).state, State::Wrong);
  States().SetState(7, 319, State::Correct);
  States().SaveStates(7);
  FrameFiles::Commit();
  EXPECT_EQ(Files::Read(data / "DC/State/7.txt"), "01" + std::string(317, '5') + "0");
}

TEST_F(DCRecordsTest, TheDrawGoesByWeightAndStartsOverWhenAllAreAnsweredRight) {
  data.Write("DC/State/7.txt", "15" + std::string(318, '0'));
  std::map<int, int> drawn;
  for (int i = 0; i < 1200; ++i) ++drawn[States().GetVaildIndex(7)];
  // The size is checked before drawn[0] is read, because operator[] would add a missing key. Wrong
  // weighs 1 and unused 5, so question 0 is expected 1200 / 6 = 200 times.
  EXPECT_EQ(drawn.size(), 2u);
  EXPECT_NEAR(drawn[0], 200, 60);
  EXPECT_EQ(States().GetVaildIndex(7, 1), 0);

  for (const int index : {0, 1}) States().SetState(7, index, State::Correct);
  EXPECT_EQ(States().GetVaildIndex(7, 3, std::set{9}).size(), 3u);
  EXPECT_EQ(States().GetState(7, 200).state, State::UnUsed);
}

TEST_F(DCRecordsTest, ADayIsPaidOnceWhereverTheGameEnds) {
  struct Case {
    int starsBefore, coins, pictures;
  };
  // The third step cashes a star only when PlaceStars returns false.
  const std::function<void()> steps[] = {[] { Owed().CloseDay(); }, [] { Owed().PlaceStars(); },
                                         [] { Owed().PlaceStars() || Owed().CashStar(); },
                                         [] { Owed().ClaimPicture(); }};
  int questEvents = 0;
  const auto restart = [&] {
    Restart();
    BaseFramework::EventManager::instance().RegistEvent<EventQuestAchieveMessage>(
        this, [&](const auto&) { ++questEvents; });
  };
  restart();
  // Seven right answers add 3 stars: 0 to 3 reaches no picture, 3 to 6 passes 4, 49 to 52 passes
  // 50, and 50 to 53 passes none.
  for (const Case& each : {Case{0, 0, 0}, {3, 60, 1}, {49, 810, 1}, {50, 15, 0}}) {
    for (std::size_t done = 0; done <= std::size(steps); ++done) {
      SCOPED_TRACE(testing::Message() << each.starsBefore << " stars, ended after step " << done);
      questEvents = 0;
      CoinInfo::instance().coin = 0;
      Info().lastMonth = 3;
      Info().SetMonthTotalStar(3, each.starsBefore);
      Owed().Reckon(FinishedDay(7));
      for (std::size_t i = 0; i < done; ++i) steps[i]();

      // The first visit finishes what the steps left undone; the second must find nothing more to
      // pay.
      for (int visit = 0; visit < 2; ++visit) {
        restart();
        Owed().Settle();
        CoinInfo::instance().FlushCache();
      }
      EXPECT_EQ(Info().GetMonthTotalStar(3), each.starsBefore + 3);
      EXPECT_EQ(CoinInfo::instance().coin(), each.coins);
      EXPECT_EQ(questEvents, 1 + each.pictures);
    }
  }
  EXPECT_THAT(Info().collectMonth(), ElementsAre(3));
}

}  // namespace
