/*
 * Turns the verse and question tables into lists by month. RowsOf drops short rows silently; the
 * two readers check the rest, log a row they refuse and go on to the next.
 */
#include "challenge/months/dc_tables.h"

#include <algorithm>

#include "challenge/records/dc_info.h"
#include "challenge/records/dc_quiz_answer_state_info.h"
#include "framework/log.h"
#include "framework/text/text_table.h"

using namespace BaseFramework;
using StringExtension::ToInt;

namespace QRN2::DC::DCTables {
namespace {

constexpr char kLogOwner[] = "DCManager";
constexpr std::size_t kVerseCells = 6;
constexpr std::size_t kQuestionCells = 8;

TextTable RowsOf(std::string_view text, std::size_t leastCells) {
  // A text that cannot be loaded counts as an empty table, which gives an empty map.
  TextTable rows = TsvUtil::LoadTsv(text).value_or(TextTable());
  std::erase_if(rows, [=](const TextRow& row) { return row.size() < leastCells; });
  return rows;
}

std::optional<DCQuizBean> ReadQuestion(const TextRow& row) {
  if (row.size() < kQuestionCells || row[7].empty()) return {};
  // An unreadable index becomes -1 and is refused below, where 0 would pass as the first question.
  // Only the first letter of the last cell counts, in either case: B gives 1.
  const DCQuizBean quiz{ToInt(row[0]),
                        ToInt(row[1], -1),
                        row[2],
                        {row[3], row[4], row[5], row[6]},
                        StringExtension::ToLower(row[7]).front() - 'a'};
  const bool isSound = DCQuizAnswerStateInfo::IsMonth(quiz.month) && quiz.index >= 0 &&
                       quiz.index < DCQuizAnswerStateInfo::QUIZ_COUNT && quiz.rightIndex >= 0 &&
                       quiz.rightIndex < DCQuizProgress::kAnswerCount;
  return isSound ? std::optional(quiz) : std::nullopt;
}

bool Insert(std::vector<DCQuizBean>& sorted, const DCQuizBean& quiz) {
  const auto place = std::lower_bound(sorted.begin(), sorted.end(), quiz);
  // The questions of a list share a month, so the index alone tells a duplicate. With 1, 3 and 5
  // in the list a second 3 is refused, and 4 goes in before 5.
  if (place != sorted.end() && place->index == quiz.index) return false;
  sorted.insert(place, quiz);
  return true;
}

}  // namespace

std::map<int, DCBean> ReadVerses(std::string_view text) {
  std::map<int, DCBean> months;
  for (const TextRow& row : RowsOf(text, kVerseCells)) {
    const int month = ToInt(row[0]);
    const int picture = ToInt(row[2]);
    if (!DCQuizAnswerStateInfo::IsMonth(month) || picture < 1 || picture > DCInfo::kPictureCount) {
      Log::E(kLogOwner, "init dc story bean failed");
      continue;
    }
    // The month's title comes from its first accepted row; later rows only add passages. Picture 3
    // in the table is index 2 here.
    DCBean& bean = months.try_emplace(month, DCBean{month, row[1], {}}).first->second;
    bean.storyBeans.push_back({picture - 1, row[3], row[4], row[5]});
  }
  return months;
}

std::map<int, std::vector<DCQuizBean>> ReadQuestions(std::string_view text) {
  std::map<int, std::vector<DCQuizBean>> months;
  // One cell less than a question needs, so that a row without its last cell reaches ReadQuestion
  // and is logged.
  for (const TextRow& row : RowsOf(text, kQuestionCells - 1)) {
    const auto quiz = ReadQuestion(row);
    if (!quiz || !Insert(months[quiz->month], *quiz)) Log::E(kLogOwner, "init dc quiz bean failed");
  }
  return months;
}

}  // namespace QRN2::DC::DCTables
