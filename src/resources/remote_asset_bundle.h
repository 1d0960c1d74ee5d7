#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/base/callback.h"
#include "framework/net/download_item.h"
#include "resources/asset_bundle_source.h"
#include "resources/pack_cache.h"

class GroupDownload;

/// The bundles that come from the resource server. It compares the server's manifest with the cache to learn
/// which groups are missing, downloads those one at a time, and answers for the groups that are here.
///
/// It is called on the main thread. What follows from a transfer, the callers' actions included, runs on the
/// download thread; no action is called with the lock held.
class RemoteAssetBundle : public IAssetBundle, public std::enable_shared_from_this<RemoteAssetBundle> {
 public:
  using ProgressAction = BaseFramework::DownloadProgressAction;
  using FinishAction = std::function<void(bool ok)>;
  using GroupAction = std::function<void(const std::string& groupName, bool ok)>;

  static constexpr std::string_view REMOTE_CONFIG_NAME = "config.json";

  /// Reads the cache and starts fetching the manifest. `finishAction` hears, on the main thread, whether the
  /// fetched manifest was put to use.
  static std::shared_ptr<RemoteAssetBundle> Start(std::string baseUrl, std::string_view minResVersion,
                                                  engine::Callback<bool> finishAction);
  RemoteAssetBundle(std::string baseUrl, std::string_view minResVersion);

  /// Starts from the manifest saved earlier; false when there is none that parses.
  bool InitCacheConfig();
  bool IsConfigInited() const { return _isConfigInited; }
  bool IsUseLocalCache() const { return _isLocalConfig; }

  /// Downloads the waiting groups in manifest order, going on past any that fails. Refused while a download
  /// is under way.
  void DownloadAllGroup(GroupAction onGroupAction);
  /// Downloads one group in place of any other, or joins its download. False when it needs none or can have
  /// none, and `finishAction` has then been told which.
  bool DownloadGroup(const std::string& groupName, ProgressAction progressAction, FinishAction finishAction);
  void StopDownload();
  int GetDownloadCount() const;

  /// If a served file is damaged, deletes it, stops serving its group and lets that be downloaded again.
  /// Returns the group's files, or none when nothing was wrong.
  std::vector<std::string> DropDamagedGroup(const std::string& fileName);

  bool ContainGroup(const std::string& groupName) const;
  bool ContainAssetBundle(const std::string& fileName) const;

  std::vector<std::string> GetAllDependencies(const std::string& name) const override;
  bool Contain(const std::string& name) const override {
    return ContainGroup(name) || ContainAssetBundle(name);
  }
  std::string GetFullName(const std::string& name) const override;
  std::string GetFullPath(const std::string& name) const override;
  bool CanDownload(const std::string& name) const override;

 private:
  bool OnManifestFetched(const std::optional<std::string>& text);
  bool ParseRemoteConfigBean(const std::string& text);
  bool InitConfig();
  void Want(const AssetGroupBean& group);

  // These need the lock.
  void StopCurrent();
  void Begin(const AssetGroupBean& group, ProgressAction progressAction, FinishAction finishAction);
  /// Returns the names of the groups that it had to pass over.
  std::vector<std::string> BeginNextWaiting();

  void OnGroupDone(GroupDownload& download, bool ok);

  const std::string _url;
  bool _isConfigInited = false;
  bool _isLocalConfig = false;

  mutable std::mutex _mutex;
  PackCache _cache;
  AssetBundleConfigBean _remoteConfigBean;
  /// Of the manifest that the groups to download were taken from, which a later one does not change.
  std::string _version;
  std::map<std::string, AssetGroupBean> _shouldDownloadGroupBeans;
  /// The names of the groups that no download has yet ended for, in manifest order.
  std::deque<std::string> _downloadGroupQueue;
  std::shared_ptr<GroupDownload> _current;
  bool _autoDownload = false;
  GroupAction _onGroupAction;
};
