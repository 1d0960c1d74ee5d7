#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "framework/singleton.h"
#include "resources/asset_bundle_config.h"
#include "resources/asset_bundle_unit.h"

/// The one way to the content that is packed in bundles, shipped or downloaded. A bundle is named by its
/// logical path ("common", "dc/dc_03") and stays open while its loads outnumber its releases. Assets are
/// shared, so one that is held outlives its bundle whatever `unloadAllLoadedObjects` says.
///
/// Main thread only, and every callback arrives on it, those of downloads too.
class AssetBundleManager : public BaseFramework::Singleton<AssetBundleManager> {
 public:
  using Unit = AssetBundleUnit::Ptr;
  /// Is given the bytes downloaded, the bytes in all, and their ratio.
  using DownloadProgress = engine::Callback<std::int64_t, std::int64_t, float>;

  /// Comes before any other operation.
  void InitLocalAssetBundle() { _assetBundleConfig.InitLocal(); }
  /// Replaces the remote source and fetches its manifest. Without an address nothing happens.
  void InitRemote(const std::string& baseUrl, const std::string& minResVersion,
                  engine::Callback<bool> remoteFinish);
  /// Starts the remote source from the manifest saved earlier.
  bool InitRemoteCache() { return _assetBundleConfig.InitRemoteCache(); }
  bool IsRemoteFinished() const { return _assetBundleConfig.IsRemoteFinished(); }
  bool IsRemoteUseCache() const { return _assetBundleConfig.IsRemoteUseCache(); }

  /// True for what is shipped or already downloaded.
  bool Contain(std::string_view name) const { return _assetBundleConfig.Contain(std::string(name)); }
  bool CanDownload(std::string_view name) const { return _assetBundleConfig.CanDownload(std::string(name)); }
  int GetDownloadCount() const { return _assetBundleConfig.GetDownloadCount(); }

  /// Fetches one group now, in place of any other. False, and no callback, when there is no remote source.
  /// A group that needs no download, or cannot have one, is answered inside the call.
  bool Download(std::string_view groupName, DownloadProgress progress, engine::Callback<bool> finish);
  void DownloadAllRemote(engine::Callback<const std::string&, bool> onGroup = {});
  void StopDownload() { _assetBundleConfig.StopDownload(); }

  /// Each gives nothing for a path that no source knows.
  Unit Load(std::string_view path);
  void LoadAsync(std::string_view path, engine::Callback<Unit> finish);

  template <class T>
  engine::AssetPtr<T> LoadAsset(std::string_view path, std::string_view name, bool autoRelease = false,
                                bool unloadAllLoadedObjects = false) {
    const Unit unit = Load(path);
    if (!unit) return nullptr;
    auto asset = unit->LoadAsset<T>(std::string(name));
    if (autoRelease) Release(unit, unloadAllLoadedObjects);
    return asset;
  }

  template <class T>
  void LoadAssetAsync(std::string_view path, std::string_view name, engine::Callback<float> progress,
                      engine::Callback<engine::AssetPtr<T>> finish, bool autoRelease = false,
                      bool unloadAllLoadedObjects = false) {
    const auto loadAsset = [=, this, assetName = std::string(name)](const Unit& unit) {
      if (!unit) return finish(nullptr);
      const auto deliver = [=, this](engine::AssetPtr<T> asset) {
        finish(std::move(asset));
        if (autoRelease) Release(unit, unloadAllLoadedObjects);
      };
      unit->LoadAssetAsync<T>(assetName, progress, {this, deliver});
    };
    LoadAsync(path, {this, loadAsset});
  }

  /// `name` is the bundle's full name, which for a downloaded group is not its path.
  void Release(std::string_view name, bool unloadAllLoadedObjects = false);
  void Release(Unit unit, bool unloadAllLoadedObjects = false);
  void Unload(Unit unit, bool unloadAllLoadedObjects = false);

 private:
  void OnSingletonDestroy() override;

  Unit GetAssetBundleUnit(std::string_view path);
  Unit GetUnitFormCache(std::string_view fullName) const;
  Unit CreateUnit(const std::string& fullName);
  std::vector<Unit> CreateDependencies(const std::string& fullName);
  void ForgetDamagedPack(const std::string& fullName);

  AssetBundleConfig _assetBundleConfig;
  std::map<std::string, Unit, std::less<>> _caches;
};
