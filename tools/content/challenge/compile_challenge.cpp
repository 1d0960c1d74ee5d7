/*
 * Turns the challenge folders into tables: for each of the twelve months, a verse table from
 * month.xml and a quiz table from the month's question pool. It also lists one month's blanks for
 * a reader to judge. Both ways into the pools walk the months upward from 1 with a single
 * QuestionPools, because what an earlier month has used decides what a later one may ask. A month
 * filled alone or out of order could come out with other questions.
 */
#include "content/challenge/compile_challenge.h"

#include <fmt/format.h>

#include "content/build/build.h"
#include "content/challenge/question_pools.h"

namespace content {
namespace {

constexpr int kMonthCount = 12;
constexpr size_t kMinVerses = 3;
constexpr size_t kMaxVerses = 8;

const std::string& TitleOf(const Element& element) {
  CheckPlainText(element.Require("title"), element.where);
  return element.Require("title");
}

// Rows are numbered from 0 in pool order, so the first row of March starts with 3 and 0.
std::string QuestionRows(const std::vector<Question>& pool, int month) {
  std::string rows;
  int index = 0;
  for (const std::string& cells : ToCells(pool)) rows += fmt::format("{}\t{}\t{}\n", month, index++, cells);
  return rows;
}

// The same rows go to two places: the month's downloadable group and a .tsv table. Kind "quiz" and
// month 3 give DC_quiz_03 in dc/dc_03.
void AddMonthTable(Build& build, std::string_view kind, int month, const std::string& rows) {
  const std::string name = fmt::format("DC_{}_{:02}", kind, month);
  build.Downloadable(fmt::format("dc/dc_{:02}", month)).AddText(name, rows);
  build.AddTable(name + ".tsv", rows);
}

}  // namespace

std::string VerseRows(const Element& source, int month) {
  if (source.children.size() != kPicturesPerMonth)
    source.Fail(fmt::format("a month has {} pictures", kPicturesPerMonth));
  const Bible& bible = Bible::KingJames();
  std::string rows;
  int number = 0;
  for (const Element& picture : source.children) {
    ++number;
    // The limit holds for the passage as a whole, not for each reference: two references of two
    // verses each make 4 and pass.
    const size_t verses = bible.Find(picture.Require("passage"), picture.where).size();
    if (verses < kMinVerses || verses > kMaxVerses) {
      picture.Fail(fmt::format("a passage has {} to {} verses, not {}", kMinVerses, kMaxVerses, verses));
    }
    for (const std::string& reference : SplitReferences(picture.Require("passage"))) {
      rows += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\n", month, TitleOf(source), number, TitleOf(picture),
                          reference, NumberedText(bible.Find(reference, picture.where), " "));
    }
  }
  return rows;
}

std::string ListBlanks(const std::filesystem::path& root, int month) {
  if (month < 1 || month > kMonthCount)
    throw std::invalid_argument(fmt::format("there is no month {}", month));
  QuestionPools pools(root / "challenge", {});
  std::string listing;
  // The earlier months are filled too, though not listed, so that the pools know what they have
  // used.
  for (int earlier = 1; earlier <= month; ++earlier) {
    const auto read = [&](const Question& blank, const std::string& line) {
      if (earlier == month) listing += fmt::format("# {}\n{}\n", blank.text, line);
    };
    const std::filesystem::path folder = root / "challenge" / fmt::format("{:02}", earlier);
    // A fault in a month before is its reader's to mend; the months after are listed all the same. The
    // month's own fault ends its listing, after the blanks that come before it.
    try {
      // Giving a reader, even one that lists nothing, keeps Fill from throwing over unread blanks
      // or a short month.
      const size_t size = pools.Fill(folder, read).size();
      const size_t total = QuestionPools::Size().total;
      if (earlier == month && size < total)
        listing += fmt::format("# The month is {} questions short: add passages.\n", total - size);
    } catch (const ContentError& error) {
      listing += fmt::format("# {} does not build: {}\n", earlier == month ? "The month" : "An earlier month",
                             error.what());
    }
  }
  return listing;
}

void CompileChallenge(Build& build) {
  const std::filesystem::path root = build.root() / "challenge";
  // Shared by all the months; a fresh one for each would forget the questions already asked.
  QuestionPools pools(root, {});
  for (int month = 1; month <= kMonthCount; ++month) {
    const std::filesystem::path folder = root / fmt::format("{:02}", month);
    build.Try([&] {
      AddMonthTable(build, "verse", month, VerseRows(LoadXml(folder / "month.xml", "month"), month));
    });
    build.Try([&] { AddMonthTable(build, "quiz", month, QuestionRows(pools.Fill(folder), month)); });
  }
}

}  // namespace content
