/*
 * Looks up Bible verses by written reference and checks quiz questions before they are turned into
 * tab-separated rows. Find either returns all verses asked for, in the order asked, or throws a
 * ContentError. Question::Check guards the limits of one question, while ToCells works on the
 * whole list because it spreads the right answers over the letters.
 */
#include <map>

#include "content/base/strings.h"
#include "content/scripture/bible.h"
#include "content/scripture/question.h"

namespace content {
namespace {

TEST(Bible, FindsVersesRangesAndChapters) {
  const Bible& bible = Bible::KingJames();
  std::vector<std::string> found;
  for (const Verse* verse : bible.Find("1 John 4:8; Psalm 117; Revelation 22:20-21", {}))
    found.push_back(verse->Reference());
  EXPECT_THAT(found, testing::ElementsAre("1 John 4:8", "Psalm 117:1", "Psalm 117:2", "Revelation 22:20",
                                          "Revelation 22:21"));
  EXPECT_EQ(NumberedText(bible.Find("John 11:35; 1 Thessalonians 5:16", {}), "\n"),
            "[35] Jesus wept.\n[16] Rejoice evermore.");
}

TEST(Bible, RefusesWhatItDoesNotHold) {
  // Besides unknown books and a missing chapter, this covers numbers past the end (Jude has one
  // chapter, Psalm 23 six verses), verse 0 and a range that runs backwards.
  for (const char* reference :
       {"", "Genesis", "Hezekiah 1:1", "Jude 2", "Psalm 23:0", "Psalm 23:5-7", "Psalm 23:4-2"}) {
    EXPECT_THROW(Bible::KingJames().Find(reference, {}), ContentError) << reference;
  }
}

TEST(Question, MustFitTheScreenAndHaveFourDifferentAnswers) {
  const std::string longest = "“" + std::string(138, 'x') + "”";
  // The extra parentheses keep the preprocessor from splitting the macro argument at the commas
  // inside the braces.
  EXPECT_NO_THROW((Question{longest, std::string(26, 'a'), {"b", "c", "d"}}.Check()));
  // Answers that differ only in case count as the same, as do two equal wrong ones. A tab would
  // split a cell in the rows of ToCells.
  const Question faulty[] = {
      {longest + "?", "a", {"b", "c", "d"}},
      {"Who?", std::string(27, 'a'), {"b", "c", "d"}},
      {"Who?", "a", {"b", "c"}},
      {"Who?", "a", {"b", "c", "A"}},
      {"Who?", "a", {"b", "b", "d"}},
      {"Who?", "a", {"b", "c\t", "d"}},
  };
  for (const Question& question : faulty) EXPECT_THROW(question.Check(), ContentError) << &question - faulty;
}

TEST(Question, LettersNameTheRightAnswerAndAreSpreadEvenly) {
  std::vector<Question> questions;
  for (int i = 0; i < 40; ++i) questions.push_back({std::to_string(i), "right", {"x", "y", "z"}});
  std::map<char, int> uses;
  for (const std::string& row : ToCells(questions)) {
    const std::vector<std::string> cells = Split(row, "\t");
    ASSERT_EQ(cells.size(), 6);
    // Cell 0 is the question, 1 to 4 are the answers and 5 is the letter: 'C' gives 1 + 2, the
    // third answer.
    EXPECT_EQ(cells.at(1 + cells[5][0] - 'A'), "right");
    ++uses[cells[5][0]];
  }
  EXPECT_EQ(uses, (std::map<char, int>{{'A', 10}, {'B', 10}, {'C', 10}, {'D', 10}}));
}

}  // namespace
}  // namespace content
