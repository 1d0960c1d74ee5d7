/*
 * Reads a small story from XML and checks both the quiz rows made from it and the faults found in
 * it. Each fault case changes one piece of the shared sample, so the expected line numbers follow
 * from where that piece stands there. ReadStory throws at a fault, and its message carries the
 * file name and line given by the Location.
 */
#include "content/stories/story.h"

#include "content/stories/compile_stories.h"
#include "framework/text/text_table.h"

namespace content {
namespace {

constexpr std::string_view kStory = R"(<story title="Light" source="From Genesis" reference="Genesis 1">
  <section passage="Genesis 1:1-3">
    <question own="true" proof="Genesis 1:1" ask="One?" right="a" wrong="b|c|d"/>
    <question proof="Genesis 1:2" ask="Two?" right="a" wrong="b|c|d"/>
  </section>
  <section passage="Genesis 1:4-5">
    <question own="true" proof="Genesis 1:5" ask="Three?" right="a" wrong="b|c|d"/>
    <question proof="Genesis 1:3" ask="Four?" right="a" wrong="b|c|d"/>
  </section>
</story>)";

Story Read(std::string_view xml, int index = 0) {
  return ReadStory(ParseXml(xml, Location("story.xml")), index);
}

TEST(Story, QuizRowsComeInChipOrderWithTheButtonMeasuredFromTheMiddle) {
  // The point 410, 620 comes out as 120, -300, which fits a middle at 290, 320 with y counted
  // upwards. Index 1 is written as 2.
  const auto table = BaseFramework::TsvUtil::LoadTsv(QuizRows(Read(kStory), 1, {410, 620}));
  std::vector<std::string> rows;
  for (const auto& row : table.value()) {
    ASSERT_EQ(row.size(), 10);
    rows.push_back(row[0] + " " + row[1] + " " + row[2] + " " + row[3] + " " + row[9]);
  }
  EXPECT_THAT(rows, testing::ElementsAre("2 1 true One? 120,-300", "2 1 false Two? 120,-300",
                                         "2 2 true Three? 120,-300", "2 2 false Four? 120,-300"));
}

TEST(Story, FaultsAreReportedAtTheirLine) {
  // The second question of a section may look back, as "Four?" does to verse 3, but not ahead to
  // verse 4. A chip's own question must stay within its section's passage.
  const struct {
    std::string_view from, to, error;
  } cases[] = {
      {"1:1-3", "1:1-9", "story.xml:2: a passage has 2 to 8 verses"},
      {"1:4-5", "1:3-5", "story.xml:6: Genesis 1:3 has been told already"},
      {"1:4-5", "1:1-3", "story.xml:6: Genesis 1:1 has been told already"},
      {"1:2\"", "1:4\"", "story.xml:4: Genesis 1:4 has not been told yet"},
      {"1:5\"", "1:1\"", "story.xml:7: a chip's own question"},
      {"own=\"true\"", "", "story.xml:3: a section's first question"},
      {"Four?", "One?", "story.xml:8: this has been asked already"},
      {"b|c|d", "b|c", "story.xml:3: a question has three wrong answers"},
  };
  for (const auto& [from, to, error] : cases) {
    std::string xml(kStory);
    xml.replace(xml.find(from), from.size(), to);
    EXPECT_THAT([&] { Read(xml); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(error)));
  }
  EXPECT_THAT([] { Read(kStory, 2); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("has 3 sections")));
}

}  // namespace
}  // namespace content
