/*
 * Loads the challenge record from the preferences and writes changes straight back. Quiz progress
 * and collected months are also held in memory, while month totals are read from storage each
 * time. Pictures are not stored: the finished ones and the stars in the current one are derived
 * from the month's total.
 */
#include "challenge/records/dc_info.h"

#include <algorithm>
#include <numeric>

#include "challenge/records/dc_quiz_answer_state_info.h"
#include "core/const/value.h"
#include "core/records/player_data.h"
#include "engine/storage/prefs.h"
#include "framework/extensions/string_extension.h"

using namespace BaseFramework;
using namespace engine;
using Const::Value::DC_STORY_STAR;

QRN2::DC::DCInfo& PlayerData::dcInfo() { return QRN2::DC::DCInfo::instance(); }

namespace QRN2::DC {
namespace {

std::string TotalStarKey(int month) { return DCInfo::DC_MONTH_TOTAL_STAR + ToText(month); }

}  // namespace

void DCInfo::OnSingletonInit() {
  _dcQuizProgress = DCQuizProgress::Parse(Prefs::GetString(DC_QUIZ_PROGRESS));
  for (const std::string& piece : StringExtension::Split(Prefs::GetString(COLLECT_MONTH), ",")) {
    const int month = StringExtension::ToInt(piece);
    // Keeps the stored order but drops pieces that are not months, and repeats.
    if (DCQuizAnswerStateInfo::IsMonth(month) && std::ranges::count(_collectMonth, month) == 0)
      _collectMonth.push_back(month);
  }
}

void DCInfo::set_dcQuizProgress(DCQuizProgress progress) {
  _dcQuizProgress = std::move(progress);
  Prefs::SetString(DC_QUIZ_PROGRESS, _dcQuizProgress.ToString());
}

void DCInfo::StartDay(int day) {
  dcLastQuizDay = day;
  isDCTodayStart = false;
  isDCTodayQuizStart = -1;
  ClearQuizProgress();
}

void DCInfo::RollOverTo(DateTime now) {
  // `StartDay` stores the day but not the month, so `lastMonth` has to be set separately; until
  // then, each call in a new month clears the progress again.
  if (lastMonth() != now.month() || dcLastQuizDay() != now.day()) StartDay(now.day());
}

void DCInfo::AddCollectMonth(int month) {
  if (std::ranges::count(_collectMonth, month) > 0) return;
  _collectMonth.push_back(month);
  Prefs::SetString(COLLECT_MONTH, StringExtension::JoinAll(_collectMonth, ","));
}

int DCInfo::GetMonthTotalStar(int month) const {
  // The limits apply on reading, so a negative stored total counts as 0.
  return std::clamp(Prefs::GetInt(TotalStarKey(month)), 0, StoredRange::kLargest);
}

void DCInfo::SetMonthTotalStar(int month, int star) { Prefs::SetInt(TotalStarKey(month), star); }

int DCInfo::GetStoryIndex(int month) const {
  // If the pictures needed 5 and 10 stars, a total of 17 would pass the first with 17 and the
  // second with 12, leaving 2 for the third. The result is `kPictureCount` when all are full.
  int index = 0;
  while (index < kPictureCount && GetCurStoryStar(month, index) >= DC_STORY_STAR[index]) ++index;
  return index;
}

int DCInfo::GetCurStoryStar(int month, int index) const {
  // Sums the needs of the earlier pictures: index 0 subtracts nothing, and an index past the end
  // subtracts them all. For a picture not yet reached, the result can be negative.
  const auto before = DC_STORY_STAR.begin() + std::clamp(index, 0, kPictureCount);
  return GetMonthTotalStar(month) - std::accumulate(DC_STORY_STAR.begin(), before, 0);
}

int DCInfo::GetCollectPictureCount() const {
  int count = 0;
  for (int month = 1; month <= DCQuizAnswerStateInfo::MONTH_COUNT; ++month) count += GetStoryIndex(month);
  return count;
}

}  // namespace QRN2::DC
