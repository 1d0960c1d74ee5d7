/*
 * Records what a finished day owes and pays it out in steps. `Reckon` sets the debts, `PlaceStars`
 * turns stars into month progress and possibly picture rewards, and `CashStar` and `ClaimPicture`
 * turn debts into cached coins. `Settle` runs all the steps to the end.
 */
#include "challenge/records/dc_earnings.h"

#include <algorithm>

#include "challenge/records/dc_info.h"
#include "core/const/value.h"
#include "core/records/coin_info.h"
#include "meta/tasks/quest_achieve_messager.h"

using namespace Const::Value;

namespace QRN2::DC {
namespace {

int Cached(int coins) {
  CoinInfo::instance().CacheCoin(coins);
  return coins;
}

}  // namespace

void DCEarnings::Reckon(const DCQuizProgress& progress) {
  _isDayOwed = progress.IsFinished();
  _starCount = progress.IsFinished() ? progress.GetStar() : 0;
}

void DCEarnings::CloseDay() {
  if (!_isDayOwed()) return;
  _isDayOwed = false;
  QuestAchieveMessager::SendEvent(GameTasks::kChallengeFinished);
}

int DCEarnings::PlaceStars() {
  DCInfo& info = DCInfo::instance();
  const int month = info.lastMonth();
  const int picture = info.GetStoryIndex(month);
  if (picture >= DCInfo::kPictureCount) return 0;

  // If a picture lacks 2 stars and 3 are owed, 2 are placed and 1 stays owed for the next call.
  const int placed = std::min(_starCount(), DC_STORY_STAR[picture] - info.GetCurStoryStar(month, picture));
  _starCount -= placed;
  info.AddMonthTotalStar(month, placed);
  // The index moves on only when the picture is filled, so this adds a reward to claim just then.
  _pictureCount += info.GetStoryIndex(month) - picture;
  if (info.GetStoryIndex(month) > 0) info.AddCollectMonth(month);
  return placed;
}

int DCEarnings::CashStar() {
  if (_starCount() == 0) return 0;
  _starCount -= 1;
  // A cashed star still counts in the month's total.
  DCInfo::instance().AddMonthTotalStar(DCInfo::instance().lastMonth(), 1);
  return Cached(kCoinsPerStar);
}

int DCEarnings::ClaimPicture() {
  if (_pictureCount() == 0) return 0;
  // With 3 pictures finished and 2 unpaid, this gives index 1; the next call gives 2. It must be
  // read before the debt is reduced.
  const int picture = DCInfo::instance().GetStoryIndex(DCInfo::instance().lastMonth()) - _pictureCount();
  _pictureCount -= 1;
  if (picture < 0) return 0;
  QuestAchieveMessager::SendEvent(GameTasks::kChallengePicture);
  return Cached(DC_STORY_REWARD[picture]);
}

int DCEarnings::Settle() {
  CloseDay();
  int coins = 0;
  while (_starCount() > 0) {
    // Each pass uses up at least one star, placed or cashed, so the loop ends. Pictures are
    // claimed afterwards, when the index no longer moves.
    if (PlaceStars() == 0) coins += CashStar();
  }
  while (_pictureCount() > 0) coins += ClaimPicture();
  return coins;
}

int DCEarnings::CloseMonth() {
  DCInfo& info = DCInfo::instance();
  const int month = info.lastMonth();
  const int picture = info.GetStoryIndex(month);
  if (picture >= DCInfo::kPictureCount) return 0;

  const int loose = info.GetCurStoryStar(month, picture);
  // Taking the stars out of the total means a second call finds none left to pay for.
  info.RemoveMonthTotalStar(month, loose);
  return Cached(loose * kCoinsPerStar);
}

}  // namespace QRN2::DC
