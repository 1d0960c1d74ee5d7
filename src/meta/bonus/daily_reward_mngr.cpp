/*
 * Turns the JSON table of daily rewards into groups of weighted choices and draws the choice that
 * a day brings. LoadDailyRewardConfig fetches the asset and hands its text to Parse, which works
 * down through ReadGroup, ReadChoice and ReadReward and appends to _groups. GetDailyReward draws
 * from those groups, so it gives null until a table has been parsed. IsRewarded and MarkRewarded
 * need no table: they share one day number in the preferences.
 */
#include "meta/bonus/daily_reward_mngr.h"

#include <nlohmann/json.hpp>

#include "core/const/asset_bundle.h"
#include "core/rewards/weighted_draw.h"
#include "engine/base/console.h"
#include "engine/storage/prefs.h"
#include "framework/extensions/string_extension.h"
#include "framework/log.h"
#include "resources/asset_bundle_manager.h"
#include "services/abtest/json_extension.h"

namespace {

using namespace ABTest::JsonExtension;
using namespace BaseFramework::StringExtension;

constexpr char kRewardedDayKey[] = "DailyRewardDayIndex";

constexpr std::pair<std::string_view, DailyRewardType> kTypeNames[] = {
    {"gem", DailyRewardType::Gem},
    {"hint", DailyRewardType::Hint},
    {"hint_discount", DailyRewardType::HintDiscount},
    {"stick", DailyRewardType::Stick},
    {"stick_discount", DailyRewardType::StickDiscount},
};

// Gives an empty list when the key is absent or holds something other than an array, so callers
// can loop without checking.
std::vector<JObject> Elements(const JObject& parent, const char* key) {
  std::vector<JObject> elements;
  if (const auto array = parent->find(key); array != parent->end() && array->is_array()) {
    // The loop takes references because the address passed on must be that of the element in the
    // array, not of a copy that ends with the round.
    for (const nlohmann::json& element : *array) elements.emplace_back(parent, &element);
  }
  return elements;
}

// None stands for an unknown name; ReadReward logs it and drops the reward.
DailyRewardType TypeNamed(const std::string& text) {
  for (const auto& [name, type] : kTypeNames) {
    if (EqualsIgnoreCase(text, name)) return type;
  }
  return DailyRewardType::None;
}

/// From "t:1800,d:50".
std::unique_ptr<DailyRewardSubItem> ReadDiscount(std::string_view text) {
  // A part that is absent keeps its default: "t:1800" alone gives 1800 seconds and a discount of
  // 50.
  auto reward = std::make_unique<DailyRewardSubItem_Discount>();
  for (const std::string& pair : Split(text, ",")) {
    const std::vector<std::string> pieces = Split(pair, ":");
    if (pieces.size() != 2) continue;
    if (pieces[0] == "t") reward->validTimeSecond = ToInt(pieces[1]);
    if (pieces[0] == "d") reward->discount = ToInt(pieces[1]);
  }
  return reward;
}

std::unique_ptr<DailyRewardSubItem> ReadReward(const std::string& typeText, std::string_view valueText) {
  const DailyRewardType type = TypeNamed(typeText);
  if (type == DailyRewardType::None) {
    engine::Console::Error("error DailyRewardType: " + typeText);
    return nullptr;
  }
  const bool isDiscount = type == DailyRewardType::HintDiscount || type == DailyRewardType::StickDiscount;
  auto reward = isDiscount ? ReadDiscount(valueText) : std::make_unique<DailyRewardSubItem>();
  reward->type = type;
  if (!isDiscount) reward->value = ToInt(valueText);
  return reward;
}

DailyRewardItem ReadChoice(const JObject& source) {
  const std::string typeText = GetString(source, "type"), valueText = GetString(source, "value");
  // The two texts are paired by position: "gem|hint" with "100|2" gives 100 gems and 2 hints,
  // while "gem|hint" with "100" gives an empty choice of rate 0.
  const std::vector<std::string> types = Split(typeText, "|"), values = Split(valueText, "|");
  if (typeText.empty() || valueText.empty() || types.size() != values.size()) return {};

  DailyRewardItem choice{.rate = GetInt(source, "rate")};
  for (std::size_t i = 0; i < types.size(); ++i) {
    // An unknown type costs only its own reward; the choice keeps the others and its rate.
    if (auto reward = ReadReward(types[i], values[i])) choice.items.push_back(std::move(reward));
  }
  return choice;
}

DailyRewardGroup ReadGroup(const JObject& source) {
  DailyRewardGroup group{GetInt(source, "day_span_start"), GetInt(source, "day_span_end")};
  for (const JObject& choice : Elements(source, "reward")) group.items.push_back(ReadChoice(choice));
  return group;
}

}  // namespace

void DailyRewardMngr::LoadDailyRewardConfig(engine::Callback<> finish) {
  const auto parse = [this, finish](const engine::AssetPtr<engine::TextAsset>& asset) {
    if (!asset || !Parse(asset->text()))
      BaseFramework::Log::E(this, "the daily reward table is missing or damaged");
    finish();
  };
  AssetBundleManager::instance().LoadAssetAsync<engine::TextAsset>(
      Const::AssetBundle::Path::DAILYREWARD_CONFIG, Const::AssetBundle::Name::DAILYREWARD_CONFIG, {},
      {this, parse},
      /*autoRelease=*/true);
}

bool DailyRewardMngr::Parse(std::string_view text) {
  const JObject table = TryParse(text);
  if (!table) return false;
  for (const JObject& group : Elements(table, "daily_reward")) _groups.push_back(ReadGroup(group));
  return true;
}

const DailyRewardItem* DailyRewardMngr::GetDailyReward(int day) const {
  for (const DailyRewardGroup& group : _groups) {
    // Both ends belong to the span, and the first match wins: with spans 1 to 7 and 7 to 14, day 7
    // draws from the first.
    if (day >= group.daySpanBegin && day <= group.daySpanEnd)
      return DrawByWeight(group.items, &DailyRewardItem::rate);
  }
  return nullptr;
}

// Only one day is stored, and the days before it count as rewarded too: after 5, day 3 is rewarded
// and day 6 is not. The default of -1 leaves day 0 open.
bool DailyRewardMngr::IsRewarded(int day) const { return engine::Prefs::GetInt(kRewardedDayKey, -1) >= day; }

void DailyRewardMngr::MarkRewarded(int day) { engine::Prefs::SetInt(kRewardedDayKey, day); }
