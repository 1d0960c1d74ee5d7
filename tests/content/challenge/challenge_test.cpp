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
    folder.Write("words.txt", "shepherd/keeper king/prince father servant\n");
    folder.Write("avoided.txt", "hireling\n");
    folder.Write("phrases.txt", "");
  }

  std::filesystem::path Month(const std::string& name, std::string_view questions,
                              std::string_view passages) {
    folder.Write(name + "/questions.txt", questions);
    return folder.Write(name + "/passages.txt", passages).parent_path();
  }

  TempFolder folder;
};

TEST_F(ChallengeTest, ABlankHasRivalsOfItsClassButNoSynonyms) {
  BlankMaker maker{Vocabulary(folder.path())};
  const auto make = [&](const char* reference) {
    return maker.Make(*Bible::KingJames().Find(reference, {})[0]);
  };

  const Question question = make("Psalm 23:1").value();
  EXPECT_EQ(question.text, "“The LORD is my _; I shall not want.” (Psalm 23:1)");
  EXPECT_EQ(question.right, "shepherd");
  EXPECT_THAT(question.wrong, testing::UnorderedElementsAre("king", "father", "servant"));

  EXPECT_FALSE(make("Psalm 23:1")) << "used already";
  EXPECT_FALSE(make("John 10:12")) << "holds an avoided word";
  EXPECT_FALSE(make("John 10:11")) << "the answer stands in the verse a second time";
}

TEST_F(ChallengeTest, SetPhrasesAndAvoidedWordsGiveNoBlankInCapitalsOrNot) {
  const auto makesBlank = [&](std::string_view phrases, std::string_view avoided) {
    folder.Write("phrases.txt", phrases);
    folder.Write("avoided.txt", avoided);
    return BlankMaker(Vocabulary(folder.path()))
        .Make(*Bible::KingJames().Find("Psalm 23:1", {})[0])
        .has_value();
  };
  EXPECT_TRUE(makesBlank("my king|good shepherd", "wolf"));
  EXPECT_FALSE(makesBlank("my king|my shepherd", "wolf"));
  EXPECT_FALSE(makesBlank("shepherd ;", "wolf"));
  EXPECT_FALSE(makesBlank("", "lord"));
}

TEST_F(ChallengeTest, APoolIsFilledExactlyAndNothingComesTwiceInTheYear) {
  QuestionPools pools(folder.path(), {.total = 2, .minWritten = 1});
  const auto fault = [&](std::string_view questions, std::string_view error) {
    EXPECT_THAT([&] { pools.Fill(Month("02", questions, "Psalm 23:1")); },
                ThrowsMessage<ContentError>(HasSubstr(error)));
  };

  EXPECT_EQ(pools.Fill(Month("01", "Ruth 1:1|Who?|a|b|c|d", "Psalm 23; John 10")).size(), 2);
  fault("# again\nRuth 1:1|Who?|a|b|c|d", "02/questions.txt:2: this is also asked at");
  fault("Ruth 9:1|Where?|a|b|c|d", "02/questions.txt:1: the Bible has no 'Ruth 9:1'");
  fault("", "written questions, not 0");
  fault("Ruth 1:1|When?|a|b|c|d", "02/passages.txt: the month is 1 questions short");
}

TEST(MonthVerses, EachReferenceOfAPictureIsARow) {
  const auto rows = [](const std::string& lastPassage) {
    const std::string picture = R"(<picture title="Field" passage="Psalm 23"/>)";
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
  EXPECT_THAT([&] { rows("John 11:35"); }, ThrowsMessage<ContentError>(HasSubstr("3 to 8 verses")));
}

}  // namespace
}  // namespace content
