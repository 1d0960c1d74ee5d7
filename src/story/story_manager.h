#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/common_status.h"
#include "engine/assets/atlas.h"
#include "engine/scene/routine.h"
#include "framework/singleton.h"
#include "resources/asset_bundle_manager.h"
#include "story/story_bean.h"

/// The catalogue of stories and their picture packs: what is loaded, what is on the device, and the download
/// of what is not. Stories and sections count from 0. Every lookup gives nothing for what is not loaded.
class StoryManager : public BaseFramework::Singleton<StoryManager> {
 public:
  using SpritePtr = engine::AssetPtr<engine::Sprite>;
  using TemplatePtr = engine::AssetPtr<engine::Template>;

  static constexpr int kShippedStoryCount = 5;
  static constexpr int kMaxStoryCount = 40;

  /// Loads what the story scenes need. `finish` runs whether or not the story or its pack exists.
  void LoadStoryByIndex(int index, engine::Callback<> finish);
  /// The same as the wait step of a scene change.
  engine::Routine LoadStoryByIndex(int index);

  /// Reads the catalogue once. `finish` runs after a failure too.
  void LoadStoryConfig(engine::Callback<> finish);
  void ParseStoryConfig(const engine::AssetPtr<engine::TextAsset>& textAsset, engine::Callback<> finish);
  void LoadStoryMapIcon(engine::Callback<> finish = {});
  /// `finish` hears whether the pack's bundle was found.
  void LoadStoryDetail(int storyIndex, engine::Callback<bool> finish);
  void LoadStoryDetailPrefab(AssetBundleUnit& unit, const std::string& name, engine::Callback<> finish);
  void LoadStoryDetailSpriteAtlas(AssetBundleUnit& unit, const std::string& name, engine::Callback<> finish);
  void LoadStoryMapEffect(int /*index*/) {}
  void LoadStoryMapEffectPar(int index);

  const StoryBean* GetStory(int index) const;
  int GetStoryCount() const { return static_cast<int>(_storyBeans.size()); }
  bool IsAllStoryPassed() const;

  /// The picture's template, whose root carries a `StoryContentPanel`.
  TemplatePtr GetStoryContentPanel(int storyIndex) const;
  TemplatePtr GetStoryContentPanel(const std::string& packName) const;
  SpritePtr GetChipSprite(int storyIndex, int sectionIndex) const;
  SpritePtr GetChipSprite(const std::string& packName, const std::string& spriteName) const;
  SpritePtr GetContentSprite(int storyIndex, int sectionIndex) const;
  SpritePtr GetContentSprite(const std::string& packName, const std::string& spriteName) const;
  SpritePtr GetStoryMapIcon(int index);
  TemplatePtr GetStoryMapEffect(int index) const;

  /// "storydetail_001" for the first story.
  static std::string GetStoryPrefabName(int storyIndex);
  static std::string GetChipSpriteName(int sectionIndex);
  static std::string GetContentSpriteName(int sectionIndex);
  static std::string GetLineName(int sectionIndex);

  /// Whether the story's pack is shipped or downloaded.
  static bool IsStoryEnable(int storyIndex);
  static bool IsOutOfStoryIndex(int storyIndex) { return storyIndex >= kMaxStoryCount; }

  /// Marks the story as downloading and fetches its pack. There is one progress listener in all, and one
  /// finish listener for each story, which stays until it is replaced or unregistered.
  static void Download(int storyIndex, AssetBundleManager::DownloadProgress progress = {},
                       engine::Callback<bool> finish = {});
  static void DoFinish(bool success, int storyIndex);
  /// Both drop the progress listener too. The download goes on.
  static void UnRegister(int storyIndex);
  static void UnRegisterAll();
  static bool IsDownloading() { return instance()._currentDownloadingIndex.has_value(); }
  static bool IsDownloading(int storyIndex) { return instance()._currentDownloadingIndex == storyIndex; }

 private:
  void OnSingletonDestroy() override;

  std::vector<StoryBean> _storyBeans;
  std::map<std::string, engine::AssetPtr<engine::SpriteAtlas>> _storyDetailSpriteAtlaCache;
  std::map<std::string, TemplatePtr> _storyDetailPrefabCache;
  engine::AssetPtr<engine::SpriteAtlas> _storyMapIcon;
  std::map<std::string, SpritePtr> _storyMapIconCache;
  std::map<int, TemplatePtr> _storyMapEffectCache;
  LoadingStatus _configLoadingStatus = LoadingStatus::Idle;

  std::optional<int> _currentDownloadingIndex;
  AssetBundleManager::DownloadProgress _downloadProgress;
  std::map<int, engine::Callback<bool>> _dicFinish;
};
