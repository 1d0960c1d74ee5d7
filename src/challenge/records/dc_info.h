#pragma once

#include <vector>

#include "challenge/records/dc_quiz_progress.h"
#include "core/records/stored.h"
#include "framework/singleton.h"

namespace QRN2::DC {

/// The player's record in the daily challenge: today's quiz, each month's stars, and the collected months.
/// Months count from 1 and pictures from 0.
class DCInfo : public BaseFramework::Singleton<DCInfo> {
 public:
  static constexpr int kPictureCount = 4;

  static constexpr char DC_LAST_MONTH[] = "DCLastMonth";
  static constexpr char DC_LAST_QUIZ_DAY[] = "DCLastQuizDay";
  static constexpr char DC_QUIZ_PROGRESS[] = "DCQuizProgress";
  static constexpr char COLLECT_MONTH[] = "DCCollectMonth";
  static constexpr char DC_TODAY_STAR[] = "DCTodayStart";
  static constexpr char DC_TODAY_QUIZ_START[] = "DCTodayQuizStart";
  static constexpr char DC_COLLECT_GUIDE[] = "DC_COLLECT_GUIDE";
  static constexpr char DC_MONTH_TOTAL_STAR[] = "DCMonthTotalStar";

  /// The month in which the challenge was last entered; 0 for never.
  Stored<int> lastMonth{DC_LAST_MONTH};
  /// The day of the month that the stored progress belongs to.
  Stored<int> dcLastQuizDay{DC_LAST_QUIZ_DAY};
  /// What analytics has heard of today: that the quiz began, and the last question number that did.
  Stored<bool> isDCTodayStart{DC_TODAY_STAR};
  Stored<int> isDCTodayQuizStart{DC_TODAY_QUIZ_START, -1};
  Stored<bool> collectGuideShow{DC_COLLECT_GUIDE};

  const DCQuizProgress& dcQuizProgress() const { return _dcQuizProgress; }
  void set_dcQuizProgress(DCQuizProgress progress);
  void ClearQuizProgress() { set_dcQuizProgress(DCQuizProgress::Default()); }
  bool IsTodayQuizFinish() const { return _dcQuizProgress.IsFinished(); }

  /// Gives `day` a fresh quiz.
  void StartDay(int day);
  /// `StartDay`, unless the stored progress is already that of this day and month. No year is kept.
  void RollOverTo(engine::DateTime now);

  /// The months with a finished picture, in the order they got it.
  const std::vector<int>& collectMonth() const { return _collectMonth; }
  void AddCollectMonth(int month);

  int GetMonthTotalStar(int month) const;
  void SetMonthTotalStar(int month, int star);
  void AddMonthTotalStar(int month, int star) { SetMonthTotalStar(month, GetMonthTotalStar(month) + star); }
  void RemoveMonthTotalStar(int month, int star) { AddMonthTotalStar(month, -star); }

  /// How many of the month's pictures are finished, which is also the index of the one in progress.
  int GetStoryIndex(int month) const;
  /// The stars in picture `index`, if it is the one in progress.
  int GetCurStoryStar(int month, int index) const;
  int GetCollectPictureCount() const;

 private:
  void OnSingletonInit() override;

  DCQuizProgress _dcQuizProgress;
  std::vector<int> _collectMonth;
};

}  // namespace QRN2::DC
