/*
 * Loads the story catalogue, the map's icons and each story's picture pack, and serves them from
 * caches. LoadStoryByIndex chains the steps: the configuration, then the map atlas, which it
 * doesn't wait for, then the story's prefab and sprite atlas from one bundle. The getters start no
 * load and give null for what isn't there, so the loaders have to run first. Downloads use static
 * methods that keep their callbacks in the singleton: one finish callback for each story, but a
 * single progress listener for all.
 */
#include "story/story_manager.h"

#include <nlohmann/json.hpp>

#include "core/const/analytics.h"
#include "core/const/asset_bundle.h"
#include "core/levels/level_util.h"
#include "engine/base/time.h"
#include "engine/scene/template.h"
#include "framework/log.h"
#include "framework/settings/app_setting.h"
#include "framework/tasks/timed_load.h"
#include "resources/pack_fetch.h"
#include "services/analytics/analytics_util.h"
#include "story/story_info.h"
#include "ui/messages/message_manager.h"

using namespace engine;
using namespace BaseFramework;
namespace Name = Const::AssetBundle::Name;
namespace Path = Const::AssetBundle::Path;
using Const::Analytics::ACT_STORY_DOWNLOAD;

namespace {

std::string PackPath(int storyIndex) {
  return Path::STORY_DETAIL + StoryManager::GetStoryPrefabName(storyIndex);
}

// A missing key falls back to its default, but a value of the wrong type, or a top level that
// isn't an array, throws a JSON exception, which ParseStoryConfig catches.
std::vector<StoryBean> ReadStories(const std::string& text) {
  const auto list = nlohmann::json::parse(text);
  std::vector<StoryBean> stories;
  for (const auto& story : list.get_ref<const nlohmann::json::array_t&>()) {
    stories.push_back({story.value("index", 0), story.value("storyName", ""), story.value("verseSource", ""),
                       story.value("bookChapter", ""), story.value("verses", std::vector<std::string>{})});
  }
  return stories;
}

template <class Key, class Value>
Value Find(const std::map<Key, Value>& map, const Key& key) {
  // Returns a copy, or an empty Value for an absent key, and unlike operator[] adds no entry to
  // the map.
  const auto found = map.find(key);
  return found == map.end() ? Value{} : found->second;
}

/// The cache outlives the load: it is a member of `owner`.
template <class T>
void LoadInto(StoryManager* owner, std::map<std::string, AssetPtr<T>>& cache, AssetBundleUnit& unit,
              const std::string& name, const Callback<>& finish) {
  if (cache.contains(name)) return finish();
  const auto keep = [&cache, name, finish](AssetPtr<T> asset) {
    // A failed load isn't cached, so the next request tries again. The caller is told that the
    // load has ended either way, not whether it succeeded.
    if (asset) cache[name] = std::move(asset);
    finish();
  };
  unit.LoadAssetAsync<T>(name, {}, {owner, keep});
}

void LogDownload(std::string_view action, int storyIndex) {
  AnalyticsUtil::LogEvent(ACT_STORY_DOWNLOAD::NAME, action, LevelUtil::AnalyticsStoryName(storyIndex));
}

}  // namespace

void StoryManager::LoadStoryByIndex(int index, Callback<> finish) {
  const auto loadPack = [this, index, finish] {
    LoadStoryMapIcon();
    // An unknown story, or one whose pack isn't on the device, still finishes. Callers learn
    // whether there is a picture from GetStoryContentPanel.
    if (!GetStory(index) || !IsStoryEnable(index)) return finish();
    LoadStoryDetail(index, {this, [finish](bool) { finish(); }});
  };
  LoadStoryConfig({this, loadPack});
}

Routine StoryManager::LoadStoryByIndex(int index) {
  return TimedLoad(LogTag::Of(this),
                   {this, [this, index](Callback<> finish) { LoadStoryByIndex(index, finish); }});
}

void StoryManager::LoadStoryConfig(Callback<> finish) {
  if (_configLoadingStatus == LoadingStatus::Loaded) return finish();
  if (_configLoadingStatus == LoadingStatus::Loading)
    return Log::I(this, "Story config is loading, please wait");
  _configLoadingStatus = LoadingStatus::Loading;
  ParseStoryConfig(
      AssetBundleManager::instance().LoadAsset<TextAsset>(Path::STORY_CONFIG, Name::STORY_CONFIG, true),
      std::move(finish));
}

void StoryManager::ParseStoryConfig(const AssetPtr<TextAsset>& textAsset, Callback<> finish) {
  // Set before the text is checked, so a missing or broken configuration counts as loaded too:
  // later calls finish at once and don't read it again.
  _configLoadingStatus = LoadingStatus::Loaded;
  if (!textAsset || textAsset->text().empty()) {
    Log::E(this, "Load story config error!");
    return finish();
  }
  try {
    // The list is built in full before it is assigned, so an exception leaves _storyBeans as it
    // was.
    _storyBeans = ReadStories(textAsset->text());
    Log::I(this, "story count: {0}", GetStoryCount());
  } catch (const nlohmann::json::exception& error) {
    Log::E(this, "Parse story config error! {0}", error.what());
  }
  finish();
}

// Finishes at once when the atlas is there. After a failed load _storyMapIcon stays empty, so the
// next call asks again.
void StoryManager::LoadStoryMapIcon(Callback<> finish) {
  if (_storyMapIcon) return finish();
  const auto keep = [this, finish](AssetPtr<SpriteAtlas> atlas) {
    _storyMapIcon = std::move(atlas);
    finish();
  };
  AssetBundleManager::instance().LoadAssetAsync<SpriteAtlas>(
      std::string(Path::STORY_MAP) + Name::STORY_MAP_ICON, Name::STORY_MAP_ICON, {}, {this, keep}, true);
}

void StoryManager::LoadStoryDetail(int storyIndex, Callback<bool> finish) {
  const auto loadAssets = [this, name = GetStoryPrefabName(storyIndex),
                           finish](const AssetBundleUnit::Ptr& unit) {
    if (!unit) return finish(false);
    // Runs once for the prefab and once for the atlas: 2 drops to 1 and it returns, then to 0 and
    // it releases the bundle. The counter is shared because each callback holds its own copy of
    // the lambda, and separate counters would never reach 0. Capturing the unit keeps it at hand
    // until both loads have ended. The result is true once both have ended, even if one found no
    // asset.
    const auto onLoaded = [unit, finish, awaited = std::make_shared<int>(2)] {
      if (--*awaited > 0) return;
      AssetBundleManager::instance().Release(unit);
      finish(true);
    };
    LoadStoryDetailPrefab(*unit, name, {this, onLoaded});
    LoadStoryDetailSpriteAtlas(*unit, name, {this, onLoaded});
  };
  AssetBundleManager::instance().LoadAsync(PackPath(storyIndex), {this, loadAssets});
}

void StoryManager::LoadStoryDetailPrefab(AssetBundleUnit& unit, const std::string& name, Callback<> finish) {
  LoadInto(this, _storyDetailPrefabCache, unit, name, finish);
}

void StoryManager::LoadStoryDetailSpriteAtlas(AssetBundleUnit& unit, const std::string& name,
                                              Callback<> finish) {
  LoadInto(this, _storyDetailSpriteAtlaCache, unit, name, finish);
}

void StoryManager::LoadStoryMapEffectPar(int index) {
  // Tests for the key, not the effect, so a load that gave nothing is remembered and not repeated.
  if (_storyMapEffectCache.contains(index)) return;
  const std::string name = Name::STORY_MAP_EFFECT + ToText(index + 1, "D3");
  _storyMapEffectCache[index] =
      AssetBundleManager::instance().LoadAsset<Template>(Path::STORY_MAP + name, name, true);
}

// The pointer leads into _storyBeans, so it must not be kept beyond a change to that list.
const StoryBean* StoryManager::GetStory(int index) const {
  return index >= 0 && index < GetStoryCount() ? &_storyBeans[index] : nullptr;
}

bool StoryManager::IsAllStoryPassed() const {
  // The index of the story in progress equals the number finished: with 40 stories, 40 means that
  // all are done. An empty catalogue would pass this test as well, so load the configuration
  // first.
  return StoryInfo::instance().unlockStoryIndex() >= GetStoryCount();
}

StoryManager::TemplatePtr StoryManager::GetStoryContentPanel(int storyIndex) const {
  return GetStoryContentPanel(GetStoryPrefabName(storyIndex));
}

StoryManager::TemplatePtr StoryManager::GetStoryContentPanel(const std::string& packName) const {
  return Find(_storyDetailPrefabCache, packName);
}

StoryManager::SpritePtr StoryManager::GetChipSprite(int storyIndex, int sectionIndex) const {
  return GetChipSprite(GetStoryPrefabName(storyIndex), GetChipSpriteName(sectionIndex));
}

StoryManager::SpritePtr StoryManager::GetChipSprite(const std::string& packName,
                                                    const std::string& spriteName) const {
  const auto atlas = Find(_storyDetailSpriteAtlaCache, packName);
  return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

StoryManager::SpritePtr StoryManager::GetContentSprite(int storyIndex, int sectionIndex) const {
  return GetContentSprite(GetStoryPrefabName(storyIndex), GetContentSpriteName(sectionIndex));
}

StoryManager::SpritePtr StoryManager::GetContentSprite(const std::string& packName,
                                                       const std::string& spriteName) const {
  // Chips and contents share one atlas for each story and differ only in the sprite's name.
  return GetChipSprite(packName, spriteName);
}

StoryManager::SpritePtr StoryManager::GetStoryMapIcon(int index) {
  const StoryBean* story = GetStory(index);
  if (!_storyMapIcon || !story) return nullptr;
  // operator[] adds an empty entry on first use, which the next line fills. If the atlas has no
  // such sprite the entry stays null and is looked up again next time.
  SpritePtr& icon = _storyMapIconCache[story->prefabName()];
  if (!icon) icon = _storyMapIcon->GetSprite(story->prefabName());
  return icon;
}

StoryManager::TemplatePtr StoryManager::GetStoryMapEffect(int index) const {
  return Find(_storyMapEffectCache, index);
}

std::string StoryManager::GetStoryPrefabName(int storyIndex) {
  // Pack names count from 1 with three digits, so story 0 ends in "001". The sprite names below
  // use the section index unchanged, counting from 0.
  return Name::STORY_DETAIL + ToText(storyIndex + 1, "D3");
}

std::string StoryManager::GetChipSpriteName(int sectionIndex) {
  return Name::STORY_SPRITE_CHIP + ToText(sectionIndex);
}

std::string StoryManager::GetContentSpriteName(int sectionIndex) {
  return Name::STORY_SPRITE_CONTENT + ToText(sectionIndex);
}

std::string StoryManager::GetLineName(int sectionIndex) {
  return Name::STORY_SPRITE_LINE + ToText(sectionIndex);
}

bool StoryManager::IsStoryEnable(int storyIndex) {
  // The first kShippedStoryCount stories pass without a look at the bundles; later ones need their
  // pack.
  return storyIndex < kShippedStoryCount || AssetBundleManager::instance().Contain(PackPath(storyIndex));
}

void StoryManager::Download(int storyIndex, AssetBundleManager::DownloadProgress progress,
                            Callback<bool> finish) {
  LogDownload(ACT_STORY_DOWNLOAD::START, storyIndex);
  StoryManager& self = instance();
  // The callbacks are stored before the fetch begins, so that even an immediate report finds them.
  // A second download takes over the progress listener and the current index, while the finish
  // callback of the first stays in the map.
  self._dicFinish[storyIndex] = std::move(finish);
  self._currentDownloadingIndex = storyIndex;
  self._downloadProgress = std::move(progress);

  const auto onProgress = [](std::int64_t bytes, std::int64_t total, float fraction) {
    // Works on a copy, because the listener may call UnRegister, which replaces _downloadProgress
    // while it is still running.
    const auto listener = instance()._downloadProgress;
    listener(bytes, total, fraction);
  };
  const auto onFinish = [storyIndex](bool success) { DoFinish(success, storyIndex); };
  if (!FetchPack(PackPath(storyIndex), {&self, onProgress}, {&self, onFinish}) &&
      AppSetting::instance().debug) {
    MessageManager::instance().ShowTopMessage("Download error!");
  }
}

void StoryManager::DoFinish(bool success, int storyIndex) {
  // Only the current download clears the index; an older one that ends later must leave the newer
  // one marked. It is cleared before the callback runs, so the callback can start another download
  // without having its index wiped afterwards.
  if (IsDownloading(storyIndex)) instance()._currentDownloadingIndex.reset();
  LogDownload(success ? ACT_STORY_DOWNLOAD::FINISH : ACT_STORY_DOWNLOAD::FAIL, storyIndex);
  // Find hands back a copy, so the callback may unregister itself while it runs.
  Find(instance()._dicFinish, storyIndex)(success);
}

// Only drops the callbacks: the download goes on, and DoFinish still logs its end. The progress
// listener goes whichever story it was set for, as there is just one.
void StoryManager::UnRegister(int storyIndex) {
  instance()._dicFinish.erase(storyIndex);
  instance()._downloadProgress = {};
}

void StoryManager::UnRegisterAll() {
  instance()._dicFinish.clear();
  instance()._downloadProgress = {};
}

void StoryManager::OnSingletonDestroy() {
  _storyBeans.clear();
  _storyMapIconCache.clear();
  _storyDetailSpriteAtlaCache.clear();
  _storyDetailPrefabCache.clear();
}
