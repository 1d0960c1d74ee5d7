/*
 * Expands reusable layout parts and compiles broken layouts to pin down both outcomes. Expansion
 * results are compared as XML text, with the expected side put through the same parser so that its
 * line breaks do not count. The compile cases write a scene into a temporary folder and read back
 * the errors that the Build has collected.
 */
#include "content/build/build.h"
#include "content/layouts/compile_layouts.h"
#include "content/layouts/layout_parts.h"
#include "support/temp_folder.h"

namespace content {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(LayoutParts, TheUserFillsParametersOverridesFieldsAndLandsInTheSlot) {
  LayoutParts parts;
  parts.Add(ParseXml(R"(<Parts><Colors ink="#111111"/>
    <Part name="box"><Object size="1"><Image color="$ink" alpha="1"/><Object name="in"><Slot/></Object></Object></Part>
    <Part name="card" title="" extra=""><Object use="box">
      <Object name="own" use="box" unless="extra="/><Slot/><Object name="title"><Text key="{title}"/></Object>
    </Object></Part></Parts>)",
                     {}));
  // The user's alpha 0 beats the part's 1 and size 2 beats 1, while $ink becomes #111111. `own`
  // vanishes because `extra` is empty. `mine` takes the place of card's Slot, ahead of `title`,
  // and both then go into the Slot of box.
  const Element card = parts.Expand(ParseXml(
      R"(<Object use="card" title="hello" size="2"><Image alpha="0"/><Object name="mine"/></Object>)", {}));
  EXPECT_EQ(card.ToXml(), ParseXml(R"(<Object size="2"><Image color="#111111" alpha="0"/><Object name="in">
    <Object name="mine"/><Object name="title"><Text/><LocalizationText key="hello"/></Object>
    </Object></Object>)",
                                   {})
                              .ToXml());
}

TEST(LayoutParts, APartsOwnSlotReplacesThatOfThePartItIsBuiltOn) {
  LayoutParts parts;
  parts.Add(ParseXml(R"(<Parts><Part name="bare"><Object><Slot/></Object></Part>
    <Part name="frame"><Object use="bare"><Object name="panel"><Slot/></Object></Object></Part></Parts>)",
                     {}));
  // `panel` fills the Slot of bare and offers its own, so `mine` goes inside it, not beside it.
  EXPECT_EQ(parts.Expand(ParseXml(R"(<Object use="frame"><Object name="mine"/></Object>)", {})).ToXml(),
            ParseXml(R"(<Object><Object name="panel"><Object name="mine"/></Object></Object>)", {}).ToXml());
}

TEST(CompileLayouts, ABrokenLayoutFailsWithItsFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<Object use="nothing"/>)", "no part 'nothing'"},
      {R"(<Image sprite="skin/nothing"/>)", "no such sprite"},
      {R"(<Text key="nothing"/>)", "no such text key"},
      {"<ScrollView/>", "content is not bound"},
      {R"(<ScrollView content="@Nothing"/>)", "no such template"},
  };
  for (const auto& [element, message] : cases) {
    const TempFolder folder;
    folder.Write("layouts/scenes/Broken.xml", "<Object>\n" + element + "\n</Object>");
    Build build(folder.path(), folder / "cache");
    CompileLayouts(build);
    // ElementsAre also fails if one slip yields a second error.
    EXPECT_THAT(build.errors(), ElementsAre(AllOf(HasSubstr("Broken.xml:2: "), HasSubstr(message))));
  }
}

}  // namespace
}  // namespace content
