#pragma once

#include "challenge/records/dc_quiz_progress.h"
#include "core/records/stored.h"
#include "framework/singleton.h"

namespace QRN2::DC {

/// What a finished day has earned and the screen has not handed out yet: its stars, the rewards of the
/// pictures they fill, and the quests' count of it. Each debt is stored in the frame in which it arises and
/// struck out in the frame that pays it, so it is paid once whenever the game ends. All of it belongs to the
/// month in which the challenge was last entered.
///
/// Coins go into the coin cache; the amount is returned for the caller to fly from there.
class DCEarnings : public BaseFramework::Singleton<DCEarnings> {
 public:
  /// For a star that no picture has room for, or that is left in an unfinished one at the month's end.
  static constexpr int kCoinsPerStar = 5;

  int starCount() const { return _starCount(); }

  /// Call when an answer or a new life has changed the day's progress.
  void Reckon(const DCQuizProgress& progress);
  /// Tells the quests of the finished day.
  void CloseDay();
  /// Moves as many stars as fit into the picture in progress, and says how many.
  int PlaceStars();
  /// Turns one star into coins.
  int CashStar();
  /// Pays for the first filled picture that has not paid; 0 when there is none.
  int ClaimPicture();
  /// All of the above until nothing is owed.
  int Settle();
  /// Turns the stars of the month's unfinished picture into coins.
  int CloseMonth();

 private:
  Stored<bool> _isDayOwed{"DCOwedDay"};
  Stored<int> _starCount{"DCOwedStars", 0, {.max = 3}};
  /// The last so many of the month's finished pictures.
  Stored<int> _pictureCount{"DCOwedPictures", 0, {.max = 4}};
};

}  // namespace QRN2::DC
