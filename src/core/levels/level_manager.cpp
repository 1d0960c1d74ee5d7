/*
 * Loads the level list from an asset bundle, deciphers and parses it, and answers questions about
 * it against the player's saved progress. `LoadAsync` hands the asset to `Parse` and then runs the
 * caller's callback; lookups and word totals read the resulting list. The totals are counted once
 * and kept, so they must not be asked for before the list has loaded.
 */
#include "core/levels/level_manager.h"

#include <nlohmann/json.hpp>

#include "core/const/asset_bundle.h"
#include "core/records/player_data.h"
#include "framework/log.h"
#include "framework/settings/app_setting.h"
#include "framework/text/rijndael_crypt_util.h"
#include "resources/asset_bundle_manager.h"

using namespace BaseFramework;

namespace {

// A key that is absent or null gives an empty list. A value that is not a list of strings throws,
// and `Parse` catches it.
LevelBean::Words OptionalWords(const nlohmann::json& level, const char* key) {
  const auto words = level.find(key);
  return words == level.end() || words->is_null() ? LevelBean::Words() : words->get<LevelBean::Words>();
}

std::vector<LevelBean> ReadLevels(const std::string& text) {
  const auto list = nlohmann::json::parse(text);
  std::vector<LevelBean> levels;
  for (const auto& level : list.get_ref<const nlohmann::json::array_t&>()) {
    levels.push_back({.index = level.at("index"),
                      .letters = level.at("letters"),
                      .bonus = OptionalWords(level, "bonus"),
                      .answers = level.at("answers"),
                      .extras = OptionalWords(level, "extras")});
  }
  return levels;
}

void LogCounted(const LevelBean& level) {
  Log::D("LevelManager", "[Achievement] level : {0}", level.index);
  Log::D("LevelManager", "[Achievement] BibleWordCn : {0}", level.bonus.size());
  Log::D("LevelManager", "[Achievement] BuildWordCnt : {0}", level.answerList().size());
  Log::D("LevelManager", "[Achievement] -----------------------");
}

}  // namespace

void LevelManager::LoadAsync(engine::Callback<> finishAction) {
  // A later call returns here without running its own callback, even while the first load is still
  // under way.
  if (loadingStatus != LoadingStatus::Idle) return;
  loadingStatus = LoadingStatus::Loading;
  const auto onLoaded = [this, finishAction](const engine::AssetPtr<engine::TextAsset>& asset) {
    Log::I(this, "Load level textasset finish");
    Parse(asset);
    finishAction();
  };
  AssetBundleManager::instance().LoadAssetAsync<engine::TextAsset>(
      Const::AssetBundle::Path::LEVEL, Const::AssetBundle::Name::LEVEL, {}, {this, onLoaded}, true, true);
}

void LevelManager::Parse(const engine::AssetPtr<engine::TextAsset>& asset) {
  // Set before the asset is checked, so a failed read also counts as loaded and `LoadAsync` will
  // not try again.
  loadingStatus = LoadingStatus::Loaded;
  if (!asset || asset->text().empty()) return Log::E(this, "Load level data error");
  try {
    Log::I(this, "Parse level data start");
    // Assigned only once the whole text has been read, so an exception leaves the list as it was.
    _levels = ReadLevels(RijndaelCryptUtil::Decrypt(asset->text()));
    Log::I(this, "parse level data end, level count {0}", _levels.size());
  } catch (const std::exception& error) {
    Log::E(this, "parse level data error, {0}", error.what());
  }
}

const LevelBean* LevelManager::GetLevel(int index) const {
  return index >= 0 && index < levelCount() ? &_levels[index] : nullptr;
}

const LevelBean* LevelManager::GetCurrentLevel() const {
  return GetLevel(PlayerData::levelInfo().unlockIndex());
}

const LevelManager::WordTotals& LevelManager::Totals() {
  if (!_totals) _totals = CountWords();
  return *_totals;
}

LevelManager::WordTotals LevelManager::CountWords() const {
  WordTotals totals;
  // An unlock index of 12 with 10 levels gives 10; without the cap the span would reach past the
  // list.
  const int passed = std::min(PlayerData::levelInfo().unlockIndex(), levelCount());
  for (const LevelBean& level : std::span(_levels).first(passed)) {
    totals.words += level.answerList().size();
    totals.bonusWords += level.bonus.size();
    if (AppSetting::instance().debug) LogCounted(level);
  }
  if (const LevelBean* level = GetCurrentLevel()) {
    const std::vector<std::string>& rows = PlayerData::levelInfo().GetLevelBoxProgress();
    for (std::size_t row = 0; row < std::min(rows.size(), level->answerList().size()); ++row) {
      // A row that still holds a '0' has a hidden cell: "101" is skipped and "111" counts. Rows
      // are matched to words by position, so the order of `answerList` must stay that of the saved
      // board.
      if (rows[row].find('0') != std::string::npos) continue;
      totals.words += 1;
      totals.bonusWords += level->IsBonus(level->answerList()[row]);
    }
  }
  return totals;
}
