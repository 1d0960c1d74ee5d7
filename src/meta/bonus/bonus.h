#pragma once

#include <span>

/// One possible prize of a day of the login bonus.
struct Bonus {
  /// Its weight among that day's choices.
  int probably = 0;
  int coin = 0;
  int hint = 0;
  int stick = 0;
  /// Minutes of half price.
  int hintHalfTime = 0;
  int stickHalfTime = 0;

  /// Draws one by weight; null when there are none.
  static const Bonus* GetRandom(std::span<const Bonus> choices);

  bool operator==(const Bonus&) const = default;
};
