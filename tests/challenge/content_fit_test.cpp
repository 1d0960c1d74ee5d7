/*
 * Puts the titles, questions and answers of twelve months through the real challenge panels and
 * expects none to overflow. One instance of the screen is reused, each text replacing the one
 * before it.
 */
#include "challenge/menu/dc_menu_panel.h"
#include "challenge/months/dc_tables.h"
#include "challenge/quiz/dc_quiz_answer_item.h"
#include "challenge/quiz/dc_quiz_qa_panel.h"
#include "challenge/records/dc_quiz_progress.h"
#include "engine/assets/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/screen.h"
#include "framework/text/format.h"
#include "hosted/hosted_test.h"

namespace {

using namespace engine;
using namespace QRN2::DC;

// "verse" and 3 give tables/DC_verse_03.tsv, the month padded to two digits.
std::string Table(const char* kind, int month) {
  return Files::Read(DataFolder::programPath() /
                     BaseFramework::Format("tables/DC_{0}_{1:D2}.tsv", kind, month))
      .value();
}

using DCContentTest = HostedTest;

TEST_F(DCContentTest, EveryTextOfTheYearFitsTheShortestScreen) {
  // Set before the screen is instantiated, so that its layout is made at this size.
  Screen::Configure({1536, 2048});
  const auto scene = Resources::Load<Template>("Scenes/DailyChallenge");
  Object& screen = Instantiate(*scene->root().Find("MainUI"));
  auto& question = *screen.GetComponentInChildren<DCQuizQAPanel>();
  auto& menu = *screen.GetComponentInChildren<DCMenuPanel>();
  const auto expectFit = [](const Ref<Text>& text) { EXPECT_FALSE(text->overflows()) << text->text(); };
  DCQuizProgress last = DCQuizProgress::Default();
  last.index = 9;

  for (int month = 1; month <= 12; ++month) {
    const DCBean bean = DCTables::ReadVerses(Table("verse", month)).at(month);
    menu.secondTitle->SetText(bean.title);
    expectFit(menu.secondTitle);
    for (const DCStoryBean& story : bean.storyBeans) {
      // Every story title is tried in the first item, which stands for the others.
      menu.picItems[0]->titleText->SetText(story.title);
      expectFit(menu.picItems[0]->titleText);
    }
    const auto quizzes = DCTables::ReadQuestions(Table("quiz", month)).at(month);
    // A table that came back short would otherwise pass, its absent questions never tried.
    EXPECT_EQ(quizzes.size(), 320u);
    for (const DCQuizBean& quiz : quizzes) {
      // Fills the question and its answers together, so the checks must follow it.
      question.Init(quiz, last, {}, false);
      expectFit(question.questionText);
      for (const auto& answer : question.answerItems) expectFit(answer->answerText);
    }
  }
}

}  // namespace
