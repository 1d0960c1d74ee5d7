/*
 * Lays out tagged text and checks the result by characters, lines and positions. Show puts a Text
 * with a given box on a canvas, and LinesOf cuts the plain text at the line bounds of its layout.
 * A change of style or box shows in the next call of layout, so the tests alter a Text and simply
 * ask again.
 */
#include "engine/text/text.h"

#include "engine/text/glyph_cache.h"
#include "engine/text/utf8.h"
#include "engine/ui/text_input.h"
#include "support/test_fonts.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TextTest : public WorldTest {
 protected:
  Text& Show(std::string_view content, Vec2 box = Vec2(0)) {
    Text& text = Object::Create("text", &ShowCanvas("")).AddComponent<Text>();
    text.object().set_size(box);
    text.style.align = TextAlign::Left;
    text.SetText(content);
    return text;
  }

  static std::vector<std::string> LinesOf(const Text& text) {
    std::vector<std::string> lines;
    // Line bounds count characters, not bytes, and end is exclusive, so the text is cut as UTF-32.
    const std::u32string plain = Utf8::Decode(text.PlainText());
    for (const auto& line : text.layout().lines) {
      lines.push_back(Utf8::Encode(plain.substr(line.first, line.end - line.first)));
    }
    return lines;
  }

  TestFonts fonts;
};

TEST_F(TextTest, ReadsSoundTagsAndShowsTheRestAsText) {
  // Tags that are unknown, malformed, left open or closed without being opened stay visible,
  // whereas indent and sprite need no closing tag. A sprite counts as one underscore, and a byte
  // that is not valid UTF-8 becomes U+FFFD.
  const std::pair<const char*, const char*> cases[] = {
      {"<align=center><b><size=40>A</size>\n<color=#008209>B</color></b></align>", "A\nB"},
      {"<indent=0em><size=26>1</size><indent=1.3em>In <sprite=0>", "1In _"},
      {"a <b>b", "a <b>b"},
      {"a</b></indent>", "a</b></indent>"},
      {"<i>a</i> <> 1 < 2 <b>></b> <", "<i>a</i> <> 1 < 2 > <"},
      {"<size=nan>a</size><color=#12>b</color>", "<size=nan>a</size><color=#12>b</color>"},
      {"\u201Cna\u00EFve\u201D \xFF", "\u201Cna\u00EFve\u201D \uFFFD"},
  };
  for (const auto& [source, plain] : cases) EXPECT_EQ(Show(source).PlainText(), plain);
}

TEST_F(TextTest, ClosingTagsRestoreTheStyle) {
  // Tags may cross: the size of 50 ends inside the colour. So b has 50% of 50, which is 25, c is
  // back at 50, and d has the style's own 30 but is still red.
  const auto& characters =
      Show("<size=50><b>a<size=50%>b</size></b><color=#FF0000>c</size>d</color>e").layout().characters;
  ASSERT_EQ(characters.size(), 5);
  EXPECT_EQ(characters[1].size, 25);
  EXPECT_EQ(characters[1].font, Font::Bold);
  EXPECT_EQ(characters[2].size, 50);
  EXPECT_EQ(characters[2].font, Font::Regular);
  EXPECT_EQ(characters[3].size, 30);
  EXPECT_EQ(characters[3].color, Color::Hex(0xFF0000));
  EXPECT_FALSE(characters[4].color);
}

TEST_F(TextTest, WrapsBetweenWordsAndReportsWhatDoesNotFit) {
  Text& text = Show("Let there be light\nand it was", {190, 110});
  EXPECT_THAT(LinesOf(text), ElementsAre("Let there be ", "light\n", "and it was"));
  EXPECT_FALSE(text.overflows());
  text.object().set_size({190, 80});
  EXPECT_TRUE(text.overflows());

  text.object().set_size(text.PreferredSize(INFINITY));
  EXPECT_EQ(LinesOf(text).size(), 2);
  EXPECT_FALSE(text.overflows());

  // A word wider than its box counts as overflow however much height is left. A box narrower than
  // a letter still gets one letter on each line.
  EXPECT_TRUE(Show("Nebuchadnezzar", {100, 500}).overflows());
  EXPECT_THAT(LinesOf(Show("ab", {1, 1})), ElementsAre("a", "b"));
}

TEST_F(TextTest, ShrinksNoMoreThanItMustAndNeverBelowItsLeastSize) {
  Text& text = Show("Nebuchadnezzar", {180, 200});
  text.style.minSize = 15;
  EXPECT_THAT(LinesOf(text), ElementsAre("Nebuchadnezzar"));
  // Shrinking stops as soon as the word fits, so its width lands between 176 and 180 in a box of
  // 180.
  EXPECT_NEAR(text.layout().size.x, 178, 2);
  text.object().set_size({50, 20});
  EXPECT_FLOAT_EQ(text.layout().characters[0].size, 15);
  EXPECT_TRUE(text.overflows());
}

TEST_F(TextTest, VerseNumbersHangInTheMargin) {
  const Text& text = Show(
      "<indent=0em><size=26>1</size><indent=1.3em>In the beginning God\n"
      "<indent=0em><size=26>176</size><indent=1.3em>I",
      {260, 400});
  const TextLayout& layout = text.layout();
  ASSERT_EQ(layout.lines.size(), 3);
  const auto x = [&](int line, int column) {
    return layout.characters[layout.lines[line].first + column].pen.x;
  };
  EXPECT_FLOAT_EQ(x(0, 0), 0);
  // 1.3em at the style's size of 30 is 39, and the wrapped second line starts there too.
  EXPECT_FLOAT_EQ(x(0, 1), 39);
  EXPECT_FLOAT_EQ(x(1, 0), 39);
  EXPECT_FLOAT_EQ(x(2, 0), 0);
  EXPECT_GT(x(2, 3), layout.BoundsOf(layout.characters[layout.lines[2].first + 2]).max.x);
}

TEST_F(TextTest, FindsLinksWhereAlignmentPutThem) {
  Text& text = Show("See <link=\"terms\">terms</link>", {400, 200});
  text.style.align = TextAlign::Right;
  text.style.valign = VerticalAlign::Bottom;
  // Character 8 is the last letter of terms. The box is centred on its object, so its lower right
  // corner is at (200, -100).
  EXPECT_THAT(text.CharacterRect(8).At({1, 0}), IsAt(200, -100));
  EXPECT_EQ(text.LinkAt(text.object().TransformPoint({190, -90})), "terms");
  EXPECT_FALSE(text.LinkAt(text.object().TransformPoint(text.CharacterRect(0).center())));
  EXPECT_FALSE(text.LinkAt(text.object().TransformPoint({190, 0})));
}

TEST_F(TextTest, GlyphCacheStartsAfreshWhenFullButNotForAFrameThatNeedsItAll) {
  GlyphCache cache;
  const auto frame = [&](unsigned glyphs) {
    cache.BeginFrame();
    for (unsigned glyph = 1; glyph <= glyphs; ++glyph) cache.Find(Font::Bold, glyph, 200, 0);
    // A weak pointer tells whether the page still exists without keeping it alive. Glyph 10 is
    // part of both frame sizes, so this lookup adds no new glyph.
    return cache.Find(Font::Bold, 10, 200, 0).page->weak_from_this();
  };
  const auto first = frame(20);
  frame(150);
  const auto second = frame(150);
  frame(150);
  EXPECT_TRUE(first.expired());
  EXPECT_FALSE(second.expired());
}

TEST_F(TextTest, InputTakesKeysOnlyWhileFocused) {
  Object& field = Show("", {300, 80}).object();
  TextInput& input = field.AddComponent<TextInput>();
  input.characterLimit = 3;
  input.onEndEdit.Add(&input, [&](const std::string& text) { events.push_back(text); });
  const auto type = [&](const char* keys) {
    Input::PushText(keys);
    Step();
  };
  type("no");
  Tap({360, 640});
  // The backspace removes the whole accented letter, though it takes two bytes. Then b and c fill
  // the limit of 3, d is refused, and the newline ends the edit, so x and the later backspace are
  // ignored.
  type("a\u00E9\bbcd\nx");
  type("\b");
  EXPECT_THAT(events, ElementsAre("abc"));
  EXPECT_EQ(field.GetComponent<Text>()->text(), "abc");
}

}  // namespace
}  // namespace engine
