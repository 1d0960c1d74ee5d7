/*
 * Decides which groups of the server's manifest are missing or of another version, and runs their
 * downloads. A manifest, fetched or saved, passes through `ParseRemoteConfigBean` to `InitConfig`,
 * which fills the map of wanted groups and the queue. `Begin` makes a group the current download,
 * and `OnGroupDone` records the result and may start the next. `_mutex` guards this state. It is
 * not recursive, so callers' actions run after it is released.
 */
#include "resources/remote_asset_bundle.h"

#include <algorithm>

#include "engine/assets/bundle.h"
#include "engine/storage/data_folder.h"
#include "framework/log.h"
#include "framework/net/http_web_request_curl.h"
#include "framework/net/http_web_request_download.h"
#include "framework/storage/file_util.h"
#include "resources/group_download.h"

using namespace BaseFramework;

namespace {

// An empty file name would request the base address itself, and `GroupDownload` needs at least one
// file.
bool CheckFetchable(const AssetGroupBean& group) {
  if (!group.name.empty() && !group.assets.empty() && std::ranges::count(group.assets, "") == 0) return true;
  Log::W(typeid(RemoteAssetBundle), "download group is null");
  return false;
}

void ReportFailures(const std::vector<std::string>& groupNames,
                    const RemoteAssetBundle::GroupAction& action) {
  for (const std::string& name : groupNames) {
    if (action) action(name, false);
  }
}

}  // namespace

RemoteAssetBundle::RemoteAssetBundle(std::string baseUrl, std::string_view minResVersion)
    : _url(std::move(baseUrl)), _cache(engine::DataFolder::path(), minResVersion) {}

std::shared_ptr<RemoteAssetBundle> RemoteAssetBundle::Start(std::string baseUrl,
                                                            std::string_view minResVersion,
                                                            engine::Callback<bool> finishAction) {
  const auto source = std::make_shared<RemoteAssetBundle>(std::move(baseUrl), minResVersion);
  if (source->_url.empty()) {
    Log::W(source, "remote base url is null!");
    return source;
  }
  Log::I(source, "start load remote config...");
  using Fetched = engine::Callback<const std::optional<std::string>&>;
  // The request holds the source weakly. If the source is gone when the answer comes, the action
  // hears false.
  const auto fetched = Fetched::Unowned([weak = std::weak_ptr(source), finishAction](const auto& text) {
    const auto self = weak.lock();
    finishAction(self && self->OnManifestFetched(text));
  });
  HttpWebRequestCurl::CString(source->_url + std::string(REMOTE_CONFIG_NAME), fetched);
  return source;
}

bool RemoteAssetBundle::OnManifestFetched(const std::optional<std::string>& text) {
  if (!text || text->empty()) {
    Log::W(this, "Local remote config fail!");
    return false;
  }
  Log::I(this, "Local remote config finish");
  if (!ParseRemoteConfigBean(*text)) return false;
  Log::I(this, "update cache file");
  // Saved only once it has parsed, so a broken answer does not replace the last usable copy. It is
  // saved even if `InitConfig` then declines it, which leaves it for a later `InitCacheConfig`.
  engine::Files::TryWrite(_cache.PathOf(REMOTE_CONFIG_NAME), *text);
  return InitConfig();
}

bool RemoteAssetBundle::InitCacheConfig() {
  const auto text = engine::Files::Read(_cache.PathOf(REMOTE_CONFIG_NAME));
  if (!text) {
    Log::W(this, "local cache config file not exists!");
    return false;
  }
  Log::I(this, "start load local cache config...");
  if (!ParseRemoteConfigBean(*text)) return false;
  _isLocalConfig = true;
  InitConfig();
  return true;
}

bool RemoteAssetBundle::ParseRemoteConfigBean(const std::string& text) {
  auto manifest = AssetBundleConfigBean::Parse(text);
  if (!manifest) {
    Log::W(this, "parse remote config fail, {0} is null!",
           text.empty() ? "remote str" : "_remoteConfigBean or assetGroups");
    return false;
  }
  const std::scoped_lock lock(_mutex);
  _remoteConfigBean = std::move(*manifest);
  Log::I(this, "parse remote config success");
  return true;
}

bool RemoteAssetBundle::InitConfig() {
  // Only the first manifest fills the queue. After a start from the saved one, a fetched manifest
  // gets false here.
  if (std::exchange(_isConfigInited, true)) {
    Log::W(this, "already init config!");
    return false;
  }
  const std::scoped_lock lock(_mutex);
  _version = _remoteConfigBean.version;
  for (const AssetGroupBean& group : _remoteConfigBean.assetGroups) {
    const CacheAssetGroupBean* served = _cache.FindGroup(group.name);
    // The versions are compared for equality, not order: a group cached under "5" is wanted when
    // the manifest says "6", and also when it says "4". The cached version goes on being served
    // until the new one is recorded.
    if (!served || served->currentVersion != _version) Want(group);
  }
  return true;
}

void RemoteAssetBundle::Want(const AssetGroupBean& group) {
  // A group that is already wanted is not queued twice. Each queued name has an entry in the map,
  // which `BeginNextWaiting` relies on.
  if (_shouldDownloadGroupBeans.emplace(group.name, group).second) _downloadGroupQueue.push_back(group.name);
}

void RemoteAssetBundle::DownloadAllGroup(GroupAction onGroupAction) {
  std::unique_lock lock(_mutex);
  if (_current || HttpWebRequestDownload::instance().IsDownloading()) {
    return Log::W(this, "Download all group error, already had task downing");
  }
  _autoDownload = true;
  _onGroupAction = onGroupAction;
  const auto passedOver = BeginNextWaiting();
  // An action may call back into this object, which would deadlock if the lock were still held.
  lock.unlock();
  ReportFailures(passedOver, onGroupAction);
}

bool RemoteAssetBundle::DownloadGroup(const std::string& groupName, ProgressAction progressAction,
                                      FinishAction finishAction) {
  std::unique_lock lock(_mutex);
  bool served = false;
  if (const auto wanted = _shouldDownloadGroupBeans.find(groupName);
      wanted == _shouldDownloadGroupBeans.end()) {
    served = _cache.FindGroup(groupName);
    served ? Log::I(this, "{0} group bean already download!", groupName)
           : Log::W(this, "{0} group bean is null!", groupName);
  } else if (CheckFetchable(wanted->second)) {
    // A group asked for by name ends the automatic run: `OnGroupDone` will not go on to the queue
    // until `DownloadAllGroup` is called again.
    _autoDownload = false;
    Begin(wanted->second, std::move(progressAction), std::move(finishAction));
    return true;
  }
  lock.unlock();
  // True means that the group is already here; false means that it is unknown or has no usable
  // file list.
  if (finishAction) finishAction(served);
  return false;
}

// Starts the first queued group that can be fetched. With A, B and C waiting and A without files,
// A is removed and returned, and B starts. B stays at the front of the queue until `OnGroupDone`
// takes it out.
std::vector<std::string> RemoteAssetBundle::BeginNextWaiting() {
  std::vector<std::string> passedOver;
  for (; !_downloadGroupQueue.empty(); _downloadGroupQueue.pop_front()) {
    const AssetGroupBean& group = _shouldDownloadGroupBeans.at(_downloadGroupQueue.front());
    Log::I(this, "start download {0}", group.name);
    if (CheckFetchable(group)) {
      Begin(group, {}, _onGroupAction ? std::bind_front(_onGroupAction, group.name) : FinishAction());
      return passedOver;
    }
    passedOver.push_back(group.name);
  }
  Log::I(this, "download group queue is empty, download finish!");
  return passedOver;
}

// Joins the current download if it is for the same group, and otherwise replaces it.
void RemoteAssetBundle::Begin(const AssetGroupBean& group, ProgressAction progressAction,
                              FinishAction finishAction) {
  const bool underWay = _current && _current->group().name == group.name;
  if (!underWay) {
    StopCurrent();
    // The download holds this object weakly, because a strong reference would form a cycle through
    // `_current`. If this object is gone at the end, the listeners are told of a failure directly.
    _current = std::make_shared<GroupDownload>(
        group, _url, _cache.basePath(), [weak = weak_from_this()](GroupDownload& download, bool ok) {
          const auto self = weak.lock();
          self ? self->OnGroupDone(download, ok) : download.Report(false);
        });
  }
  // Added before the start, so that the listener misses nothing of a new download.
  _current->AddListener({std::move(progressAction), std::move(finishAction)});
  if (!underWay) _current->Start();
}

void RemoteAssetBundle::OnGroupDone(GroupDownload& download, bool ok) {
  // This refers to the download's own copy, so it outlasts the erasure from the map below.
  const AssetGroupBean& group = download.group();
  std::unique_lock lock(_mutex);
  // Done for failures as well, or the automatic run would try the same group over and over. A
  // failed group stays in the map and can still be asked for by name.
  std::erase(_downloadGroupQueue, group.name);
  if (ok) {
    Log::I(this, "download {0} success", group.name);
    _shouldDownloadGroupBeans.erase(group.name);
    _cache.Record(group, _version);
  }
  std::vector<std::string> passedOver;
  // A download that was stopped or replaced is no longer `_current`. Its result still counts, but
  // it must not disturb its successor or start another group.
  if (_current.get() == &download) {
    _current.reset();
    if (_autoDownload) passedOver = BeginNextWaiting();
  }
  const GroupAction onGroupAction = _onGroupAction;
  lock.unlock();
  // By now a successful group has been recorded, so listeners can look up its files. The next
  // download may already be running.
  download.Report(ok);
  ReportFailures(passedOver, onGroupAction);
}

void RemoteAssetBundle::StopDownload() {
  const std::scoped_lock lock(_mutex);
  _autoDownload = false;
  StopCurrent();
}

void RemoteAssetBundle::StopCurrent() {
  // The temporary pointer keeps the download alive until `Stop` returns.
  if (_current) std::exchange(_current, nullptr)->Stop();
}

std::vector<std::string> RemoteAssetBundle::DropDamagedGroup(const std::string& fileName) {
  const std::scoped_lock lock(_mutex);
  const CacheAssetGroupBean* served = _cache.FindGroupOfFile(fileName);
  if (!served || engine::Bundle::Verify(_cache.PathOf(fileName))) return {};

  // A copy is needed, as `Forget` destroys the entry that `served` points to.
  const AssetGroupBean damaged = *served;
  Log::W(this, "{0} is damaged, drop {1}", fileName, damaged.name);
  FileUtil::DeleteFile(_cache.PathOf(fileName));
  _cache.Forget(damaged.name);
  for (const AssetGroupBean& group : _remoteConfigBean.assetGroups) {
    // A group that the manifest no longer lists is dropped without being queued again.
    if (group.name == damaged.name) Want(group);
  }
  return damaged.assets;
}

// Counts the groups still wanted, including the one in progress and those that failed.
int RemoteAssetBundle::GetDownloadCount() const {
  const std::scoped_lock lock(_mutex);
  return static_cast<int>(_shouldDownloadGroupBeans.size());
}

bool RemoteAssetBundle::CanDownload(const std::string& name) const {
  const std::scoped_lock lock(_mutex);
  return _shouldDownloadGroupBeans.contains(name);
}

bool RemoteAssetBundle::ContainGroup(const std::string& groupName) const {
  const std::scoped_lock lock(_mutex);
  return _cache.FindGroup(groupName);
}

bool RemoteAssetBundle::ContainAssetBundle(const std::string& fileName) const {
  const std::scoped_lock lock(_mutex);
  return _cache.FindGroupOfFile(fileName);
}

std::string RemoteAssetBundle::GetFullName(const std::string& name) const {
  const std::scoped_lock lock(_mutex);
  // A group's name stands for its main bundle, the first file. A file's name stands for itself.
  if (const CacheAssetGroupBean* group = _cache.FindGroup(name)) return group->assets.front();
  return _cache.FindGroupOfFile(name) ? name : "";
}

std::string RemoteAssetBundle::GetFullPath(const std::string& name) const {
  // `GetFullName` takes the lock itself, so it must not be held here. The base path does not
  // change after construction.
  const std::string fullName = GetFullName(name);
  return fullName.empty() ? "" : _cache.PathOf(fullName).string();
}

std::vector<std::string> RemoteAssetBundle::GetAllDependencies(const std::string& name) const {
  const std::scoped_lock lock(_mutex);
  const CacheAssetGroupBean* group = _cache.FindGroupOfFile(name);
  // For a group with files m, d1 and d2, both the group's name and "m" give d1 and d2, while "d1"
  // gives nothing.
  if (group && group->assets.front() != name) return {};
  if (!group) group = _cache.FindGroup(name);
  return group ? std::vector(group->assets.begin() + 1, group->assets.end()) : std::vector<std::string>();
}
