#pragma once

#include <array>
#include <optional>
#include <vector>

#include "meta/bonus/bonus.h"

/// The seven-day cycle of the login bonus. Its cells count showings, not days in a row.
struct BonusWeekInfo {
  static constexpr int kDays = 7;
  /// In the data folder.
  static constexpr char kPath[] = "dailyreward/week";

  std::array<std::optional<Bonus>, kDays> weekBonuses;
  /// The cell of the next bonus. Those from it on are empty or left from the last cycle.
  int nextDayIndex = 0;

  /// Nothing when the file is missing or damaged.
  static std::optional<BonusWeekInfo> Load();
  /// Stored together with this frame's preferences.
  void Save() const;

  void AddBonus(const Bonus& bonus);
  std::vector<Bonus> GetPreviousBonuses() const;
};
