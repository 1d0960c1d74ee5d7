/*
 * Pins down the exact results of the text helpers: formatting of numbers and placeholders, cutting
 * of tables, translations, encryption, versions and characters. Most tests run a list of inputs
 * through one loop, so a new case is a new entry in the list. The cipher test instead compares
 * with the openssl command, which has to be installed where the tests run.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "framework/extensions/string_extension.h"
#include "framework/text/byte_util.h"
#include "framework/text/localization.h"
#include "framework/text/rijndael_crypt_util.h"
#include "framework/text/text_encoding.h"
#include "framework/text/version_util.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace BaseFramework {
namespace {

using testing::ElementsAre;

TEST(Format, FillsPlacesAndLeavesMalformedTextsAlone) {
  // Doubled braces become single ones, so {{{2}}} gives {True}. A positive width pads on the left
  // and a negative one on the right.
  EXPECT_EQ(Format("{1}:{0:00} {{{2}}} {3,3}|{3,-3}|", 7, "a", true, 'c'), "a:07 {True}   c|c  |");
  // One bad place leaves the whole text as it was, without an exception. {1} is bad here because
  // there is only one argument.
  for (const char* text : {"{x}", "{1}", "{0", "0}", "{-1}", "{0:Q}", "{}"}) EXPECT_EQ(Format(text, 1), text);
  // Without arguments nothing is replaced, not even doubled braces.
  EXPECT_EQ(Format("{{0}}"), "{{0}}");
}

TEST(Format, WritesNumbers) {
  // Halves round away from zero. The float nearest to 0.285 lies slightly below it, so "0.29"
  // needs rounding from the short decimal form, not the binary value. A number that rounds to zero
  // loses its minus sign, and "00" sets a least width, so 123 stays whole.
  const std::tuple<FormatArg, const char*, const char*> cases[] = {{-42, "D4", "-0042"},
                                                                   {1234567.8915, "N3", "1,234,567.892"},
                                                                   {0.285f, "F2", "0.29"},
                                                                   {0.5f, "p", "50.00%"},
                                                                   {0.995f, "0%", "100%"},
                                                                   {0.004f, "0%", "0%"},
                                                                   {2.5, "0", "3"},
                                                                   {-0.04, "0.0", "0.0"},
                                                                   {1.5f, "0.0##", "1.5"},
                                                                   {0.1f + 0.2f, "", "0.3"},
                                                                   {3.f, "", "3"},
                                                                   {123, "00", "123"},
                                                                   {999.96, "n1", "1,000.0"},
                                                                   {255, "x4", "00ff"},
                                                                   {5, "d", "5"}};
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(ToText(value, pattern), text);

  // The unit changes before 1024 is reached: 1023 bytes are 0.999 KB and are written as 1.0 KB. A
  // negative size picks its unit by magnitude.
  const std::tuple<std::int64_t, int, const char*> sizes[] = {{1536, 1, "1.5 KB"},
                                                              {1 << 20, 2, "1.00 MB"},
                                                              {0, 1, "0.0 bytes"},
                                                              {-2048, 3, "-2.0 KB"},
                                                              {1023, 1, "1.0 KB"}};
  for (const auto& [bytes, places, text] : sizes) EXPECT_EQ(ByteUtil::SizeSuffix(bytes, places), text);
}

TEST(TextTable, CutsLinesIntoCells) {
  // A row ends with one empty cell, whether or not the line ends with a comma. Blanks before a
  // cell are dropped and those after it kept. Quotes are removed, and protect a comma, only if
  // nothing but blanks follows the closing quote; a doubled quote inside stays doubled.
  const std::pair<const char*, TextRow> cases[] = {{"a,b", {"a", "b", ""}},
                                                   {"a,b,", {"a", "b", ""}},
                                                   {"a,,b", {"a", "", "b", ""}},
                                                   {",", {"", ""}},
                                                   {"   ", {"", ""}},
                                                   {" a , b ", {"a ", "b ", ""}},
                                                   {R"("x,y" ,z)", {"x,y", "z", ""}},
                                                   {R"("a""b",c)", {R"(a""b)", "c", ""}},
                                                   {R"("x" y,z)", {R"("x" y)", "z", ""}},
                                                   {R"("abc,def)", {R"("abc)", "def", ""}},
                                                   {"\xFF,é", {"\xFF", "é", ""}}};
  for (const auto& [line, cells] : cases) EXPECT_EQ(CsvUtil::LoadCsv(line), TextTable{cells}) << line;
  // Tabs are cut more literally: the leading blank stays and no empty cell is added after "c".
  // Blank lines make no row in either format.
  EXPECT_EQ(TsvUtil::LoadTsv(" a\t\tb\t\r\n\r\nc"), (TextTable{{" a", "", "b", ""}, {"c"}}));
  EXPECT_FALSE(CsvUtil::LoadCsv("\r\n\n"));
}

TEST(Localization, KeepsTheRowsBeforeAnErrorAndReportsMissingKeys) {
  Localization texts;
  // The header matches "en" in any case, and the cell beyond the last language is ignored. Loading
  // stops at the second "hi", so its first row stays usable and "late" is not read.
  EXPECT_EQ(texts.Init("key,EN,fr\nhi, \"Hi, you\" ,Salut ,extra\nhi,a,b\nlate,a,b", "en"),
            "duplicate key:hi");
  // The capture has to exist before the lookups. The single line expected below also shows that a
  // lookup with a fallback reports nothing.
  const LogCapture faults(engine::LogType::Fault);
  EXPECT_EQ(texts.GetText("hi"), "Hi, you");
  EXPECT_EQ(texts.GetText("hi", "FR"), "Salut");
  EXPECT_EQ(texts.GetText("hi", "de", "?"), "?");
  EXPECT_EQ(texts.GetText("optional", {}, "?"), "?");
  EXPECT_EQ(texts.GetText("late"), "");
  EXPECT_THAT(faults.lines(), ElementsAre("missing text late"));
  EXPECT_EQ(texts.Init("key,en,fr\n\nhi,,Salut", "en"), "localization config text error at line:2");
}

TEST(Cipher, AgreesWithTheOpensslCommand) {
  const TempFolder folder;
  for (const std::string_view key :
       {RijndaelCryptUtil::M_KEY, {"sixteen byte key"}, {"a key of twenty-four ..."}}) {
    // Padding fills the last block, so an empty text encrypts to 16 bytes and a text of exactly 16
    // to 32.
    for (const std::string& plain : {std::string(), std::string(16, 'a'), "Café, " + std::string(200, 'z')}) {
      // The key length selects the cipher: 16 bytes give aes-128 and 24 give aes-192.
      const std::string command = fmt::format(
          "openssl enc -aes-{}-ecb -base64 -K {:02x} -in '{}' -out '{}'", key.size() * 8, fmt::join(key, ""),
          folder.Write("plain", plain).string(), (folder / "cipher").string());
      // Going on after a failed command could compare with the cipher file of the case before.
      ASSERT_EQ(std::system(command.c_str()), 0);
      const std::string lines = *engine::Files::Read(folder / "cipher");
      const std::string_view given = key == RijndaelCryptUtil::M_KEY ? "" : key;
      // The command breaks its Base64 into lines while Encrypt writes a single one. Decrypt gets
      // the text with its line breaks and has to accept them.
      EXPECT_EQ(RijndaelCryptUtil::Encrypt(plain, given), StringExtension::RemoveString(lines, {"\n"}));
      EXPECT_EQ(RijndaelCryptUtil::Decrypt(lines, given), plain);
    }
  }
}

TEST(Cipher, RefusesBadTextsAndKeys) {
  // The last text is well-formed Base64, but its four characters hold 3 bytes, which is no whole
  // block of 16.
  for (const char* text : {"", "abc", "ab!d", "a===", "ab=d", "YWJj"}) {
    EXPECT_THROW(RijndaelCryptUtil::Decrypt(text), CryptError) << text;
  }
  const std::string cipher = RijndaelCryptUtil::Encrypt("text", "sixteen byte key");
  // A wrong key of a valid length shows through broken padding. Other keys could by chance yield
  // valid padding, so changing these strings may change the result.
  EXPECT_THROW(RijndaelCryptUtil::Decrypt(cipher, "another byte key"), CryptError);
  EXPECT_THROW(RijndaelCryptUtil::Encrypt("text", "short"), CryptError);
}

TEST(Texts, VersionsNumbersAndCharacters) {
  using namespace StringExtension;
  EXPECT_EQ(VersionUtil::VerCompare("1.10", "1.9.5"), 1);
  EXPECT_EQ(VersionUtil::VerCompare("2", "10"), -1);
  // A part that is missing or not a number counts as 0.
  EXPECT_EQ(VersionUtil::VerCompare("1.a", "1.0.0"), 0);
  // The last argument is the index of the part, from 0. Later parts are not reset, and an index
  // past the end changes nothing.
  EXPECT_EQ(VersionUtil::AddVersion("1.2.3", 1, 1), "1.3.3");
  EXPECT_EQ(VersionUtil::AddVersion("1.2.3", 1, 3), "1.2.3");
  EXPECT_EQ(ToInt(" +12 "), 12);
  for (const char* text : {"1.5", "", "+-1", "99999999999"}) EXPECT_EQ(ToInt(text, -7), -7) << text;
  // Counts characters, not bytes: two bytes would be the "é" alone.
  EXPECT_EQ(CutLast("café", 2), "fé");
  EXPECT_EQ(Cut("abc", -1), "");
  // The lower-case and upper-case spellings are replaced, but the mixed "Ab" stays.
  EXPECT_EQ(ReplaceIgnoreCase("ab AB Ab", "aB", "x"), "x x Ab");
  // The length is given because the UTF-16 text holds zero bytes, at the first of which the string
  // would otherwise end.
  EXPECT_EQ(DecodeText(std::string("\xFF\xFEh\0\xE9\0", 6)), "hé");
}

}  // namespace
}  // namespace BaseFramework
