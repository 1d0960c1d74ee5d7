#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "framework/singleton.h"

enum class DailyRewardType { None, Gem, Hint, HintDiscount, Stick, StickDiscount };

/// One reward of a choice.
struct DailyRewardSubItem {
  virtual ~DailyRewardSubItem() = default;

  DailyRewardType type = DailyRewardType::None;
  int value = 0;
};

/// A time of cheaper props.
struct DailyRewardSubItem_Discount : DailyRewardSubItem {
  int validTimeSecond = 0;
  /// In per cent.
  int discount = 50;
};

/// A choice and its weight. One that could not be read has no rewards.
struct DailyRewardItem {
  std::vector<std::unique_ptr<DailyRewardSubItem>> items;
  int rate = 0;
};

/// The choices of a span of days.
struct DailyRewardGroup {
  int daySpanBegin = 0;
  int daySpanEnd = 0;
  std::vector<DailyRewardItem> items;
};

/// Keeps the table of daily rewards.
class DailyRewardMngr : public BaseFramework::Singleton<DailyRewardMngr> {
 public:
  /// `finish` runs whether or not there is a table.
  void LoadDailyRewardConfig(engine::Callback<> finish);
  /// Appends the text's groups. False when it is not JSON.
  bool Parse(std::string_view text);

  const std::vector<DailyRewardGroup>& groups() const { return _groups; }
  /// Draws one of that day's choices; null when it has none.
  const DailyRewardItem* GetDailyReward(int day) const;

  bool IsRewarded(int day) const;
  void MarkRewarded(int day);

 private:
  std::vector<DailyRewardGroup> _groups;
};
