#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "framework/net/download_item.h"
#include "resources/asset_bundle_source.h"

class RemoteAssetBundle;

/// The two bundle sources. A name is served by the shipped bundles if they know it, otherwise by the
/// downloaded groups.
class AssetBundleConfig {
 public:
  void InitLocal();
  void InitRemote(const std::string& baseUrl, const std::string& minResVersion,
                  engine::Callback<bool> remoteFinish);
  bool InitRemoteCache();
  bool IsRemoteFinished() const;
  bool IsRemoteUseCache() const;

  /// The source that resolves `name`, or null.
  const IAssetBundle* GetAssetBundleManager(const std::string& name) const;
  bool Contain(const std::string& name) const { return GetAssetBundleManager(name) != nullptr; }
  std::vector<std::string> GetAllDependencies(const std::string& name) const;
  std::string GetFullName(const std::string& name) const;
  std::string GetFullPath(const std::string& name) const;

  // These ask the remote source, and do nothing without one.
  int GetDownloadCount() const;
  bool CanDownload(const std::string& name) const;
  void DownloadAllGroup(std::function<void(const std::string&, bool)> onGroup);
  bool DownloadGroup(const std::string& groupName, BaseFramework::DownloadProgressAction progress,
                     std::function<void(bool)> finish);
  void StopDownload();
  std::vector<std::string> DropDamagedGroup(const std::string& fileName);

 private:
  std::unique_ptr<IAssetBundle> _localAssetBundle;
  std::shared_ptr<RemoteAssetBundle> _remoteAssetBundle;
};
