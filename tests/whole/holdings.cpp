/*
 * Sums up the open save as a handful of counts that can be compared and printed, so that a test
 * can tell whether anything was lost between two readings.
 */
#include "whole/holdings.h"

#include <cmath>
#include <ostream>

#include "core/const/analytics.h"
#include "core/const/prefs_key.h"
#include "core/const/value.h"
#include "engine/storage/prefs.h"

using namespace Const::PrefsKey;
using engine::Prefs::GetInt;

Holdings Holdings::Read() {
  // A count may be split between a key and its "_Cached" twin, so both are added.
  const auto uses = [](const std::string& key) { return GetInt(key) + GetInt(key + "_Cached"); };
  // Two finished stories and five chips give 205. Cents are rounded, since a float just under a
  // whole cent would otherwise lose one.
  return {.levels = GetInt(UNLOCK_LEVEL_INDEX),
          .chips = GetInt(UNLOCK_STORY_INDEX) * 100 + GetInt(UNLOCK_SECTION_INDEX),
          .coins = GetInt(PLAYER_COINS, Const::Value::DEFAULT_COIN) + GetInt(PLAYER_CACHED_COINS) +
                   GetInt(Const::Analytics::ACT_GEMS_EARN::REWARD_STORY),
          .hints = uses(HINT_FREE_COUNT),
          .sticks = uses(STICK_FREE_COUNT),
          .centsPaid = static_cast<int>(std::lround(engine::Prefs::GetFloat(USER_PAY) * 100))};
}

bool Holdings::Covers(const Holdings& earlier) const {
  // A gain in one count never makes up for a loss in another.
  return levels >= earlier.levels && chips >= earlier.chips && coins >= earlier.coins &&
         hints >= earlier.hints && sticks >= earlier.sticks && centsPaid >= earlier.centsPaid;
}

std::ostream& operator<<(std::ostream& out, const Holdings& holdings) {
  return out << "levels " << holdings.levels << ", chips " << holdings.chips << ", coins " << holdings.coins
             << ", hints " << holdings.hints << ", sticks " << holdings.sticks << ", cents paid "
             << holdings.centsPaid;
}
