#include "core/startup/startup_loads.h"

#include "core/const/asset_bundle.h"
#include "core/const/screens.h"
#include "core/film/filmhead_manager.h"
#include "core/levels/level_manager.h"
#include "core/records/player_data.h"
#include "meta/achievements/achievement_limit_mngr.h"
#include "meta/achievements/achievement_mngr.h"
#include "meta/bonus/daily_reward_mngr.h"
#include "meta/quests/daily_task_mngr.h"
#include "meta/store/iap_manager.h"
#include "resources/asset_bundle_manager.h"
#include "story/quiz/quiz_manager.h"
#include "story/quiz/quiz_medal_manager.h"
#include "story/story_manager.h"
#include "ui/audio/music_manager.h"
#include "ui/audio/sound_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace {

using namespace Achievement;
using Report = engine::Callback<>;

template <class Result>
engine::Callback<Result> WhateverComes(Report report) {
  return engine::Callback<Result>::Unowned([report](Result) { report(); });
}

StartupLoad BundleLoad(const char* path) {
  return {path, [path](Report report) {
            AssetBundleManager::instance().LoadAsync(path, WhateverComes<AssetBundleManager::Unit>(report));
          }};
}

StartupLoad DialogLoad(const char* name, const char* keyPrefix = "") {
  return {std::string(keyPrefix) + name, [name](Report report) {
            DialogManager::instance().Load(name, WhateverComes<const DialogManager::Template&>(report),
                                           /*force=*/true);
          }};
}

template <class Manager>
StartupLoad ManagerLoad(const char* key, void (Manager::*load)(Report)) {
  return {key, [load](Report report) { (Manager::instance().*load)(report); }};
}

void LoadCurrentStory(Report report) {
  StoryManager::instance().LoadStoryByIndex(PlayerData::storyInfo().unlockStoryIndex(), std::move(report));
}

/// The achievements of an old save are worked out from the levels that it has passed.
void LoadLevels(Report report) {
  LevelManager::instance().LoadAsync(Report::Unowned([report] {
    if (LevelManager::instance().levelCount() > 0) AchievementMngr::instance().ProcessOldVersion();
    report();
  }));
}

}  // namespace

std::vector<StartupLoad> StartupLoads() {
  std::vector<StartupLoad> loads;
  if (!PlayerData::guideInfo().isFilmHeadDone())
    loads.push_back(ManagerLoad("FilmheadManager", &FilmheadManager::DoLoad));
  loads.push_back(BundleLoad(Const::AssetBundle::Path::COMMON));
  loads.push_back(BundleLoad(Const::AssetBundle::Path::QUIA_MEDAL));
  loads.push_back(DialogLoad(Const::Dialog::LEVEL_PASS, Const::Dialog::PATH_PREFIX));
  loads.push_back(DialogLoad(Const::Dialog::LOADING));
  loads.push_back(DialogLoad(Const::Dialog::SHOP));
  loads.push_back(ManagerLoad("LoadIAPConfig", &QRN2::IAP::IAPManager::LoadIAPConfig));
  loads.push_back(ManagerLoad("LoadDailyRewardConfig", &DailyRewardMngr::LoadDailyRewardConfig));
  loads.push_back(ManagerLoad("LoadDailyRequestConfig", &DailyTask::DailyTaskMngr::LoadDailyRequestConfig));
  loads.push_back(ManagerLoad("LoadAchievementConfig", &AchievementMngr::LoadAchievementConfig));
  if (AchievementLimitMngr::IsActivityOpen())
    loads.push_back(
        ManagerLoad("LoadAchievementLimitConfig", &AchievementLimitMngr::LoadAchievementLimitConfig));
  loads.push_back(DialogLoad(Const::Dialog::SETTING));
  loads.push_back(DialogLoad(Const::Dialog::FREE_COIN_NOTE));
  loads.push_back({"LevelManager", LoadLevels});
  loads.push_back(ManagerLoad("MusicManager", &MusicManager::LoadMusic));
  loads.push_back(ManagerLoad("SoundManager", &SoundManager::LoadSound));
  loads.push_back(ManagerLoad("QuizManager", &QuizManager::LoadAsync));
  loads.push_back(ManagerLoad("QuizMedalManager", &QuizMedalManager::LoadAsync));

  loads.push_back({"StoryManager", LoadCurrentStory});
  return loads;
}
