/*
 * Answers questions about bundles from one of two sources and passes download orders to the remote
 * one. The name lookups all go through GetAssetBundleManager, which tries the local source first.
 * InitLocal and InitRemote create the sources; until then a lookup finds nothing, and a download
 * order is dropped or answered with false, zero or an empty list.
 */
#include "resources/asset_bundle_config.h"

#include "engine/base/console.h"
#include "framework/log.h"
#include "resources/local_asset_bundle.h"
#include "resources/remote_asset_bundle.h"

void AssetBundleConfig::InitLocal() {
  // A repeated call keeps the source that is already there.
  if (!_localAssetBundle) _localAssetBundle = std::make_unique<LocalAssetBundle>();
}

void AssetBundleConfig::InitRemote(const std::string& baseUrl, const std::string& minResVersion,
                                   engine::Callback<bool> remoteFinish) {
  // An empty address leaves an earlier remote source in place, and remoteFinish is not called.
  if (baseUrl.empty()) return;
  // Two sources must not both keep the cache index.
  if (_remoteAssetBundle) _remoteAssetBundle->StopDownload();
  _remoteAssetBundle = RemoteAssetBundle::Start(baseUrl, minResVersion, std::move(remoteFinish));
}

bool AssetBundleConfig::InitRemoteCache() {
  // False until InitRemote has been given an address, because only that creates the source.
  return _remoteAssetBundle && _remoteAssetBundle->InitCacheConfig();
}

bool AssetBundleConfig::IsRemoteFinished() const {
  return _remoteAssetBundle && _remoteAssetBundle->IsConfigInited();
}

bool AssetBundleConfig::IsRemoteUseCache() const {
  return IsRemoteFinished() && _remoteAssetBundle->IsUseLocalCache();
}

// The pointer is borrowed from this object. Don't keep it across InitRemote, which replaces the
// remote source.
const IAssetBundle* AssetBundleConfig::GetAssetBundleManager(const std::string& name) const {
  if (_localAssetBundle && _localAssetBundle->Contain(name)) return _localAssetBundle.get();
  engine::Console::Log("[Loading] GetAssetBundleManager not found " + name + ", try remoteAssBundle!");
  return _remoteAssetBundle && _remoteAssetBundle->Contain(name) ? _remoteAssetBundle.get() : nullptr;
}

// An empty list means either that the bundle has no dependencies or that no source knows the name.
std::vector<std::string> AssetBundleConfig::GetAllDependencies(const std::string& name) const {
  const IAssetBundle* source = GetAssetBundleManager(name);
  return source ? source->GetAllDependencies(name) : std::vector<std::string>();
}

std::string AssetBundleConfig::GetFullName(const std::string& name) const {
  const IAssetBundle* source = GetAssetBundleManager(name);
  return source ? source->GetFullName(name) : "";
}

std::string AssetBundleConfig::GetFullPath(const std::string& name) const {
  const IAssetBundle* source = GetAssetBundleManager(name);
  return source ? source->GetFullPath(name) : "";
}

int AssetBundleConfig::GetDownloadCount() const {
  return _remoteAssetBundle ? _remoteAssetBundle->GetDownloadCount() : 0;
}

bool AssetBundleConfig::CanDownload(const std::string& name) const {
  return _remoteAssetBundle && _remoteAssetBundle->CanDownload(name);
}

void AssetBundleConfig::DownloadAllGroup(std::function<void(const std::string&, bool)> onGroup) {
  if (_remoteAssetBundle) _remoteAssetBundle->DownloadAllGroup(std::move(onGroup));
}

// True says only that the order was passed on; the outcome comes through `finish`. On false
// neither callback is ever called, so the caller must not wait for one.
bool AssetBundleConfig::DownloadGroup(const std::string& groupName,
                                      BaseFramework::DownloadProgressAction progress,
                                      std::function<void(bool)> finish) {
  if (!_remoteAssetBundle) return false;
  _remoteAssetBundle->DownloadGroup(groupName, std::move(progress), std::move(finish));
  return true;
}

void AssetBundleConfig::StopDownload() {
  BaseFramework::Log::I(this, "Stop download");
  if (_remoteAssetBundle) _remoteAssetBundle->StopDownload();
}

// Returns the file names the remote source dropped, so that the caller can forget whatever it
// built from them.
std::vector<std::string> AssetBundleConfig::DropDamagedGroup(const std::string& fileName) {
  return _remoteAssetBundle ? _remoteAssetBundle->DropDamagedGroup(fileName) : std::vector<std::string>();
}
