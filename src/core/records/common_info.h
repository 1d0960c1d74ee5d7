#pragma once

#include "core/records/stored.h"
#include "framework/singleton.h"

/// Counters that belong to no other record.
class CommonInfo : public BaseFramework::Singleton<CommonInfo> {
 public:
  Stored<int> shopOpenCount{"SHOP_OPEN_COUNT"};
  /// 0 until the daily quests have been dealt for the first time.
  Stored<int> questRefreshCount{"quest_refresh_count"};
};
