/*
 * Stores the login bonus cycle as JSON and moves it on by one cell per bonus; a file that does not
 * fit is rejected as a whole.
 */
#include "meta/bonus/bonus_week_info.h"

#include <nlohmann/json.hpp>

#include "engine/storage/frame_files.h"
#include "services/abtest/json_extension.h"

using nlohmann::json;

// The field names are the keys in the file, and a missing key throws, so renaming a field makes
// stored weeks unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Bonus, coin, hint, stick, hintHalfTime, stickHalfTime, probably)

std::optional<BonusWeekInfo> BonusWeekInfo::Load() {
  const JObject file = ABTest::JsonExtension::TryParse(engine::FrameFiles::Read(kPath).value_or(""));
  if (!file) return std::nullopt;
  try {
    BonusWeekInfo week{.nextDayIndex = file->at("nextDayIndex").get<int>()};
    if (week.nextDayIndex < 0 || week.nextDayIndex >= kDays) return std::nullopt;
    for (int day = 0; day < kDays; ++day) {
      const json& cell = file->at("weekBonuses").at(day);
      // Before nextDayIndex a null cell must throw, because GetPreviousBonuses calls value() on
      // those cells.
      if (!cell.is_null() || day < week.nextDayIndex) week.weekBonuses[day] = cell.get<Bonus>();
    }
    return week;
  } catch (const json::exception&) {
    return std::nullopt;
  }
}

void BonusWeekInfo::Save() const {
  json cells = json::array();
  for (const std::optional<Bonus>& cell : weekBonuses) cells.push_back(cell ? json(*cell) : json());
  engine::FrameFiles::Write(kPath, json{{"weekBonuses", cells}, {"nextDayIndex", nextDayIndex}}.dump());
}

void BonusWeekInfo::AddBonus(const Bonus& bonus) {
  weekBonuses[nextDayIndex] = bonus;
  // After cell 6 the index returns to 0; the old cells stay but no longer count as previous.
  nextDayIndex = (nextDayIndex + 1) % kDays;
}

std::vector<Bonus> BonusWeekInfo::GetPreviousBonuses() const {
  std::vector<Bonus> bonuses;
  for (int day = 0; day < nextDayIndex; ++day) bonuses.push_back(weekBonuses[day].value());
  return bonuses;
}
