/*
 * Checks how a month's questions are made from written questions, Bible passages and blanks, which
 * are verses with one word left out. The fixture writes the shared word lists, and Month writes
 * the three files of one month and returns their folder for QuestionPools::Fill. Fill joins
 * written questions with blanks up to an exact total, and a pool object remembers what earlier
 * months asked, so tests use a new one wherever cases must not affect each other. BlankMaker,
 * ListBlanks and VerseRows are also called directly.
 */
#include <fmt/format.h>

#include "content/challenge/compile_challenge.h"
#include "content/challenge/question_pools.h"
#include "support/temp_folder.h"

namespace content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ChallengeTest : public testing::Test {
 protected:
  ChallengeTest() {
    // A line names a kind and its words. Words joined by a slash are too close in meaning for one
    // to be a wrong answer to the other, as with pastures and fields. Goods has two lines, and the
    // second adds words such as table and shepherd that later verdicts use.
    folder.Write("kinds.txt",
                 "keepers: shepherd/keeper king/horn father servant burden bridle\n"
                 "places: pastures/fields rivers deserts palaces heavens tents\n"
                 "goods: righteousness silver cedar onions garlick\n"
                 "# A kind may take up more than one line.\n"
                 "goods: table cup house shepherd\n"
                 "doings: filled emptied covered love fear know serve\n"
                 "ways: slothful wicked faithful golden\n"
                 "faces: face hand eye ear\n"
                 "sent: messenger maid uncle nephew\n");
    folder.Write("roots.txt", "fill filled full\n");
    folder.Write("avoided.txt", "hireling\n");
    folder.Write("phrases.txt", "");
  }

  std::filesystem::path Month(const std::string& name, std::string_view questions, std::string_view passages,
                              std::string_view blanks = "Psalm 23:1|keepers|shepherd|horn|burden|bridle") {
    // The files are overwritten if the month exists already, so a test can call this repeatedly
    // with the same name.
    folder.Write(name + "/questions.txt", questions);
    folder.Write(name + "/blanks.txt", blanks);
    return folder.Write(name + "/passages.txt", passages).parent_path();
  }

  TempFolder folder;
};

TEST_F(ChallengeTest, ABlankHasRivalsOfItsKindThatContinueNoWordingOfTheBible) {
  // The maker remembers the verses it has used, so the order of the calls below matters: the first
  // request for Psalm 23:1 succeeds and the second finds it taken.
  BlankMaker maker{Vocabulary(folder.path())};
  const auto make = [&](const char* reference) {
    return maker.Make(*Bible::KingJames().Find(reference, {})[0]);
  };

  const Question question = make("Psalm 23:1").value();
  EXPECT_EQ(question.text, "“The LORD is my _; I shall not want.” (Psalm 23:1)");
  EXPECT_EQ(question.right, "shepherd");
  // The order of the wrong answers is left open. "keeper" cannot be among them, as it shares a
  // slash with the right answer.
  EXPECT_THAT(question.wrong, testing::UnorderedElementsAre("father", "burden", "king"));

  EXPECT_FALSE(make("Psalm 23:1")) << "used already";
  EXPECT_FALSE(make("John 10:12")) << "holds an avoided word";
  EXPECT_FALSE(make("John 10:11")) << "the answer stands in the verse a second time";
}

TEST_F(ChallengeTest, SetPhrasesAndAvoidedWordsGiveNoBlankInCapitalsOrNot) {
  // The word lists are read anew for each call, and the new maker has not used the verse yet, so
  // the result depends on the two texts alone.
  const auto makesBlank = [&](std::string_view phrases, std::string_view avoided) {
    folder.Write("phrases.txt", phrases);
    folder.Write("avoided.txt", avoided);
    return BlankMaker(Vocabulary(folder.path()))
        .Make(*Bible::KingJames().Find("Psalm 23:1", {})[0])
        .has_value();
  };
  // Neither phrase stands in the verse, so the blank is allowed. The next call lists "my
  // shepherd", which does, and one match among the phrases is enough to refuse it.
  EXPECT_TRUE(makesBlank("my horn|good shepherd", "wolf"));
  EXPECT_FALSE(makesBlank("my horn|my shepherd", "wolf"));
  // A punctuation mark counts as a word of its own in a phrase, so this matches "shepherd;" in the
  // verse.
  EXPECT_FALSE(makesBlank("shepherd ;", "wolf"));
  // The verse has "LORD" in capitals, and the avoided word still matches.
  EXPECT_FALSE(makesBlank("", "lord"));
}

TEST_F(ChallengeTest, APoolIsFilledExactlyAndNothingComesTwiceInTheYear) {
  // One object serves both months, which is how the second can collide with the first.
  QuestionPools pools(folder.path(), {.total = 2, .minWritten = 1});
  const auto fault = [&](std::string_view questions, std::string_view error) {
    EXPECT_THAT([&] { pools.Fill(Month("02", questions, "Psalm 23:1", "")); },
                ThrowsMessage<ContentError>(HasSubstr(error)));
  };

  EXPECT_EQ(pools.Fill(Month("01", "Ruth 1:1|Who?|a|b|c|d", "Psalm 23; John 10")).size(), 2);
  fault("# again\nRuth 1:1|Who?|a|b|c|d", "02/questions.txt:2: this is also asked at");
  fault("Ruth 9:1|Where?|a|b|c|d", "02/questions.txt:1: the Bible has no 'Ruth 9:1'");
  fault("", "written questions, not 0");
  // The written question is new, but month 01 used up Psalm 23:1 for its blank. One question out
  // of a total of 2 is all that remains.
  fault("Ruth 1:1|When?|a|b|c|d", "02/passages.txt: the month is 1 questions short");
}

TEST_F(ChallengeTest, ReadersSettleEachBlankAndRefuseVerses) {
  // One written question and two blanks make 3: the dash refuses Psalm 23:1, and the other two
  // verses have verdicts.
  QuestionPools pools(folder.path(), {.total = 3, .minWritten = 1});
  const std::vector<Question> pool = pools.Fill(Month("01", "Ruth 1:1|Who?|a|b|c|d", "Psalm 23:1-3",
                                                      "Psalm 23:1|-|too well known\n"
                                                      "Psalm 23:2|places|pastures|rivers|deserts|palaces\n"
                                                      "Psalm 23:3|goods|righteousness|silver|cedar|onions|"
                                                      "David sings of the LORD:"));
  ASSERT_EQ(pool.size(), 3);
  EXPECT_EQ(pool[1].text,
            "“He maketh me to lie down in green _: he leadeth me beside the still waters.” (Psalm 23:2)");
  // Wrong answers from a verdict keep the order in which they were written.
  EXPECT_THAT(pool[1].wrong, testing::ElementsAre("rivers", "deserts", "palaces"));
  // The last field of a verdict, which must end with a colon, is put before the quotation.
  EXPECT_THAT(pool[2].text, testing::StartsWith("David sings of the LORD: “He restoreth my soul"));
  EXPECT_THAT(pool[2].where.ToString(), testing::EndsWith("01/blanks.txt:3"));

  QuestionPools unread(folder.path(), {.total = 4, .minWritten = 1});
  std::vector<std::string> lines;
  const auto read = [&](const Question&, const std::string& line) { lines.push_back(line); };
  const std::string blanks =
      "?Psalm 23:2|places|pastures|rivers|deserts|palaces\nPsalm "
      "23:3|goods|righteousness|silver|cedar|onions";
  // With a total of 4 all three verses are needed. The callback gets a line for each blank in the
  // order of the verses: a proposal for Psalm 23:1, which has no verdict, and the two existing
  // lines unchanged. A question mark in front means that the blank still has to be read.
  unread.Fill(Month("02", "Ruth 1:1|Who?|a|b|c|d", "Psalm 23:1-3", blanks), read);
  EXPECT_THAT(lines, testing::ElementsAre(testing::StartsWith("?Psalm 23:1|keepers|shepherd|"),
                                          "?Psalm 23:2|places|pastures|rivers|deserts|palaces",
                                          "Psalm 23:3|goods|righteousness|silver|cedar|onions"));
  // Without the callback, unread blanks are an error: the proposal and the line with the question
  // mark make 2. A new object is needed because the other has already used these questions, while
  // the month's files are still in place.
  EXPECT_THAT([&] { QuestionPools(folder.path(), {.total = 4, .minWritten = 1}).Fill(folder.path() / "02"); },
              ThrowsMessage<ContentError>(
                  HasSubstr("02/blanks.txt: 2 blanks are not read yet, the first of Psalm 23:1")));
}

TEST_F(ChallengeTest, AVerdictThatMakesAnUnfairBlankFailsAtItsLine) {
  const struct {
    const char* passage;
    const char* verdict;
    const char* error;
  } cases[] = {
      {"Proverbs 15:19", "Proverbs 15:19|ways|slothful|wicked|faithful|golden",
       "01/blanks.txt:1: 'way of the wicked' stands in Psalm 146:9"},
      {"Proverbs 1:1", "Proverbs 1:1|goods|proverbs|psalms|songs|letters",
       "the reference or lead-in gives 'proverbs' away"},
      {"Psalm 23:2",
       "Psalm 23:2|places|pastures|rivers|deserts|palaces|Of green pastures:", "gives 'pastures' away"},
      {"Exodus 2:5", "Exodus 2:5|places|river|mountain|field|city",
       "'river's' stands in the quotation beside 'river'"},
      {"1 John 4:11", "1 John 4:11|doings|love|fear|know|serve",
       "'loved' stands in the quotation beside 'love'"},
      {"Exodus 32:30", "Exodus 32:30|goods|sin|famine|pride|strife",
       "'sinned' stands in the quotation beside 'sin'"},
      {"Mark 15:36", "Mark 15:36|doings|filled|emptied|covered|onions",
       "'full' stands in the quotation beside 'filled'"},
      {"Psalm 23:2", "Psalm 23:2|places|meadows|rivers|deserts|palaces",
       "'meadows' is not a word inside a quotation"},
      {"Psalm 23:2", "Psalm 23:2|places|pastures|rivers|rivers|palaces", "'rivers' is offered twice"},
      {"Psalm 23:2", "Psalm 23:2|places|pastures|rivers|teapots|palaces",
       "'teapots' is no word of the Bible's"},
      {"Psalm 23:2", "Psalm 23:2|places|pastures|rivers|hireling|palaces", "'hireling' is an avoided word"},
      {"Psalm 23:2", "Psalm 23:2|places|pastures|pasture|rivers|palaces",
       "'pasture' is a form of 'pastures'"},
      {"Psalm 23:2", "Psalm 23:2|places|pastures|fields|rivers|palaces",
       "'fields' is too close to 'pastures' to be wrong"},
      {"Psalm 23:2", "Psalm 23:2|places|pastures|rivers|silver|cedar",
       "1 of the wrong answers are among the places in kinds.txt; at least 2 must be"},
      {"Psalm 23:2", "Psalm 23:2|lands|pastures|rivers|deserts|palaces", "kinds.txt has no kind 'lands'"},
      {"Psalm 23:2", "Psalm 23:2|keepers|pastures|rivers|deserts|palaces",
       "kinds.txt does not list 'pastures' among the keepers"},
      {"Psalm 23:2", "Psalm 23:2|pastures|rivers|deserts|palaces",
       "expected reference|kind|right|wrong|wrong|wrong"},
      {"Psalm 23:2", "Psalm 23:2|places|pastures|rivers|deserts|palaces|David sings", "ends with a colon"},
      {"Psalm 23:2", "Psalm 23:2|places|pastures|rivers|deserts|palaces|A hireling sings:",
       "lead-in holds an avoided word"},
      {"Psalm 23:2", "Psalm 23:2|-|why\nPsalm 23:2|-|why", "01/blanks.txt:2: Psalm 23:2 is also judged at"},
      {"Psalm 23:2", "Ruth 1:1|-|why", "Ruth 1:1 is not among the verses that the month asks about"},
      {"John 10:12", "John 10:12|keepers|shepherd|king|father|servant",
       "John 10:12 is used or holds an avoided word"},
  };
  for (const auto& [passage, verdict, error] : cases) {
    // A total of 2 leaves room for one blank beside the written question, so the verdict under
    // test cannot be passed over. The new object keeps earlier cases from using up the verse.
    QuestionPools pools(folder.path(), {.total = 2, .minWritten = 1});
    EXPECT_THAT([&] { pools.Fill(Month("01", "Ruth 1:1|Who?|a|b|c|d", passage, verdict)); },
                ThrowsMessage<ContentError>(HasSubstr(error)))
        << verdict;
  }
  const auto fills = [&](const char* passage, const char* verdict) {
    QuestionPools pools(folder.path(), {.total = 2, .minWritten = 1});
    return pools.Fill(Month("01", "Ruth 1:1|Who?|a|b|c|d", passage, verdict)).size() == 2;
  };
  // The same verdict as in the first case above, except that the exclamation mark lets "wicked"
  // stand in spite of the wording found.
  EXPECT_TRUE(fills("Proverbs 15:19", "Proverbs 15:19|ways|slothful|!wicked|faithful|golden"))
      << "a wording allowed by hand";
  EXPECT_TRUE(fills("Genesis 2:1", "Genesis 2:1|places|heavens|tents|palaces|rivers"))
      << "\"the tents and\" is too short a wording to find a rival";
}

TEST_F(ChallengeTest, NoWrongAnswerIsOfferedMoreThanFourTimesInAMonth) {
  const auto fill = [&](const std::string& month) {
    QuestionPools pools(folder.path(), {.total = 6, .minWritten = 1});
    // Silver and onions are wrong answers in the four blanks of Psalm 23 and not in the last one,
    // which is exactly the limit. "table" may be wrong in one blank and right in another.
    pools.Fill(Month(month, "Ruth 1:1|Who?|a|b|c|d", "Psalm 23:1-3; Psalm 23:5-6; Psalm 116:13",
                     "Psalm 23:1|goods|shepherd|silver|onions|table\n"
                     "Psalm 23:2|-|not asked\n"
                     "Psalm 23:3|goods|righteousness|silver|onions|cup\n"
                     "Psalm 23:5|goods|table|silver|onions|house\n"
                     "Psalm 23:6|goods|house|silver|onions|garlick\n"
                     "Psalm 116:13|goods|cup|cedar|garlick|table"));
  };
  EXPECT_NO_THROW(fill("01"));
  EXPECT_THAT(
      [&] {
        QuestionPools pools(folder.path(), {.total = 6, .minWritten = 1});
        pools.Fill(Month("02", "Ruth 1:1|Who?|a|b|c|d", "Psalm 23:1-3; Psalm 23:5-6; Psalm 116:13",
                         "Psalm 23:1|goods|shepherd|silver|onions|table\n"
                         "Psalm 23:2|-|not asked\n"
                         "Psalm 23:3|goods|righteousness|silver|onions|cup\n"
                         "Psalm 23:5|goods|table|silver|onions|house\n"
                         "Psalm 23:6|goods|house|silver|onions|garlick\n"
                         "Psalm 116:13|goods|cup|silver|house|table"));
      },
      ThrowsMessage<ContentError>(HasSubstr("02/blanks.txt:6: 'silver' is a wrong answer of 4 blanks")));
}

TEST_F(ChallengeTest, ASettledBlankIsTakenFromTheFirstQuotationWhereItIsFair) {
  // "send" gives "messenger" away in the first quotation of the verse, but does not stand in the second.
  folder.Write("roots.txt", "send messenger\n");
  QuestionPools pools(folder.path(), {.total = 2, .minWritten = 1});
  const std::vector<Question> pool = pools.Fill(
      Month("01", "Ruth 1:1|Who?|a|b|c|d", "Malachi 3:1", "Malachi 3:1|sent|messenger|maid|uncle|nephew"));
  // These words belong to the second quotation. Unlike a blank that the maker proposes by itself,
  // a settled one may have its answer twice in the verse, as long as one quotation is fair.
  EXPECT_THAT(pool[1].text, HasSubstr("even the _ of the covenant"));
}

TEST_F(ChallengeTest, ARefrainIsAskedOnceInAMonth) {
  QuestionPools pools(folder.path(), {.total = 3, .minWritten = 1});
  EXPECT_THAT(
      [&] {
        // Both verses have the same saying around the blank, so the second is refused at its own
        // line although its reference differs.
        pools.Fill(Month("01", "Ruth 1:1|Who?|a|b|c|d", "Psalm 80:3; Psalm 80:7",
                         "Psalm 80:3|faces|face|hand|eye|ear\nPsalm 80:7|faces|face|hand|eye|ear"));
      },
      ThrowsMessage<ContentError>(HasSubstr("blanks.txt:2: the month asks 'thy face to' already")));
  // The first object has already taken the written question and Psalm 80:3, so this month needs a
  // new one. Both verses contain "thy face to", but the sayings differ, and that is enough for
  // both to be asked.
  QuestionPools other(folder.path(), {.total = 3, .minWritten = 1});
  const std::string blanks = "Psalm 80:3|faces|face|hand|eye|ear\nPsalm 31:16|faces|face|hand|eye|ear";
  EXPECT_EQ(other.Fill(Month("02", "Ruth 1:1|Who?|a|b|c|d", "Psalm 80:3; Psalm 31:16", blanks)).size(), 3)
      << "another saying in the same setting";
}

TEST_F(ChallengeTest, AMonthIsListedForReadingUpToItsFault) {
  std::string questions;
  // ListBlanks takes no limits from the caller, so the month gets 60 written questions to carry it
  // past that check and on to its blanks.
  for (int i = 0; i < 60; ++i) questions += fmt::format("Ruth 1:1|Question {}?|a|b|c|d\n", i);
  Month("challenge/01", questions, "Psalm 23:1-3",
        "Psalm 23:2|places|pastures|rivers|deserts|palaces\nPsalm "
        "23:3|goods|righteousness|silver|silver|cedar");
  // The word lists are read from the challenge folder here, beside the month, and not from the
  // root as in the other tests.
  for (const char* file : {"kinds.txt", "roots.txt", "avoided.txt", "phrases.txt"})
    std::filesystem::copy(folder.path() / file, folder.path() / "challenge" / file);

  const std::string listing = ListBlanks(folder.path(), 1);
  EXPECT_THAT(listing, HasSubstr("\n?Psalm 23:1|keepers|shepherd|"));
  EXPECT_THAT(listing, HasSubstr("# “He maketh me to lie down in green _"));
  // The fault is returned as the end of the listing and not thrown, so the blanks before it can
  // still be read. The quotations and the notice are marked with # like comments.
  EXPECT_THAT(listing, testing::EndsWith("01/blanks.txt:2: 'silver' is offered twice\n"));
  EXPECT_THAT(listing, HasSubstr("# The month does not build: "));
}

TEST(MonthVerses, EachReferenceOfAPictureIsARow) {
  const auto rows = [](const std::string& lastPassage) {
    const std::string picture = R"(<picture title="Field" passage="Psalm 23"/>)";
    // Three equal pictures come first, so the one under test is number 4 in its rows. Psalm 23 has
    // six verses, within the allowed 3 to 8, and raises no error of its own.
    return VerseRows(ParseXml("<month title='June'>" + picture + picture + picture +
                                  "<picture title='Joy' passage='" + lastPassage + "'/></month>",
                              Location("month.xml")),
                     6);
  };
  EXPECT_THAT(
      rows("John 11:35; 1 Thessalonians 5:16-17"),
      testing::EndsWith(
          "6\tJune\t4\tJoy\tJohn 11:35\t[35] Jesus wept.\n"
          "6\tJune\t4\tJoy\t1 Thessalonians 5:16-17\t[16] Rejoice evermore. [17] Pray without ceasing.\n"));
  // One verse alone is below the minimum of 3.
  EXPECT_THAT([&] { rows("John 11:35"); }, ThrowsMessage<ContentError>(HasSubstr("3 to 8 verses")));
}

}  // namespace
}  // namespace content
