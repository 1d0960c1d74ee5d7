/*
 * Turns a path into a shared unit, loads it, and unloads it once its references are given back.
 * Units are cached by full name, so two bundles with a common dependency use the same unit and add
 * to the same count. Load and LoadAsync find the unit through GetAssetBundleUnit, and Release
 * takes off what one root load added. Download callbacks are wrapped by OnMainThread before they
 * are handed on.
 */
#include "resources/asset_bundle_manager.h"

#include "engine/base/threads.h"
#include "framework/log.h"
#include "framework/loom.h"

using namespace BaseFramework;

namespace {

/// Wraps a callback so that the download thread may call it.
template <class... Args>
std::function<void(Args...)> OnMainThread(engine::Callback<Args...> callback) {
  // An empty callback stays an empty function, so the receiver can still test for it.
  if (!callback) return {};
  return [callback](Args... args) {
    if (engine::IsMainThread()) return callback(args...);
    // The inner lambda copies the arguments, even those passed by reference, because the caller's
    // string may be gone when the queue runs.
    Loom::QueueOnMainThread(engine::Callback<>::Unowned([=] { callback(args...); }));
  };
}

}  // namespace

void AssetBundleManager::InitRemote(const std::string& baseUrl, const std::string& minResVersion,
                                    engine::Callback<bool> remoteFinish) {
  _assetBundleConfig.InitRemote(baseUrl, minResVersion, std::move(remoteFinish));
}

bool AssetBundleManager::Download(std::string_view groupName, DownloadProgress progress,
                                  engine::Callback<bool> finish) {
  return _assetBundleConfig.DownloadGroup(std::string(groupName), OnMainThread(std::move(progress)),
                                          OnMainThread(std::move(finish)));
}

void AssetBundleManager::DownloadAllRemote(engine::Callback<const std::string&, bool> onGroup) {
  _assetBundleConfig.DownloadAllGroup(OnMainThread(std::move(onGroup)));
}

AssetBundleManager::Unit AssetBundleManager::Load(std::string_view path) {
  const Unit unit = GetAssetBundleUnit(path);
  // Runs for a cached unit too, since every load must add its reference to match a later release.
  if (unit) unit->Load(true);
  return unit;
}

void AssetBundleManager::LoadAsync(std::string_view path, engine::Callback<Unit> finish) {
  const Unit unit = GetAssetBundleUnit(path);
  if (!unit) return finish(nullptr);
  // The unit stores this callback until it has loaded, so a strong pointer here would make it own
  // itself. The running load keeps the unit alive, and lock() finds it.
  unit->LoadAsync(true, {this, [finish, loaded = std::weak_ptr(unit)] { finish(loaded.lock()); }});
}

void AssetBundleManager::Release(std::string_view name, bool unloadAllLoadedObjects) {
  if (const Unit unit = GetUnitFormCache(name)) Release(unit, unloadAllLoadedObjects);
}

void AssetBundleManager::Release(Unit unit, bool unloadAllLoadedObjects) {
  if (!unit) return Log::W(this, "Release asset bundle is null!");
  // Mirrors a root load, which adds one to the unit and one to each dependency. If A and B both
  // need C and each is loaded once, C stands at 2; releasing A leaves C at 1 and open, and
  // releasing B closes it.
  for (const Unit& dependency : unit->dependencies) {
    if (--dependency->referenceCount <= 0) Unload(dependency, false);
  }
  if (--unit->referenceCount <= 0) Unload(unit, unloadAllLoadedObjects);
}

void AssetBundleManager::Unload(Unit unit, bool /*unloadAllLoadedObjects*/) {
  if (!unit) return Log::W(this, "Unload asset bundle is null!");
  // After ForgetDamagedPack the cache may hold a newer unit under this name, which must stay.
  if (GetUnitFormCache(unit->name) == unit) _caches.erase(unit->name);
  unit->assetBundle.reset();
  Log::I(this, "unload {0}", unit->name);
}

// Unload erases the entry it is given, so taking the first one each time empties the cache,
// whatever the counts say.
void AssetBundleManager::OnSingletonDestroy() {
  while (!_caches.empty()) Unload(_caches.begin()->second, true);
}

AssetBundleManager::Unit AssetBundleManager::GetAssetBundleUnit(std::string_view path) {
  if (path.empty()) return nullptr;
  const std::string fullName = _assetBundleConfig.GetFullName(StringExtension::ToLower(path));
  if (fullName.empty()) return nullptr;
  const Unit unit = CreateUnit(fullName);
  // A unit first created as another's dependency has no list yet, and gets it here when it is
  // asked for by its own path.
  if (unit->dependencies.empty()) unit->dependencies = CreateDependencies(fullName);
  return unit;
}

AssetBundleManager::Unit AssetBundleManager::GetUnitFormCache(std::string_view fullName) const {
  const auto cached = _caches.find(fullName);
  return cached == _caches.end() ? nullptr : cached->second;
}

AssetBundleManager::Unit AssetBundleManager::CreateUnit(const std::string& fullName) {
  if (const Unit cached = GetUnitFormCache(fullName)) return cached;
  const Unit unit = std::make_shared<AssetBundleUnit>(fullName, _assetBundleConfig.GetFullPath(fullName));
  unit->onUnreadable = {this, &AssetBundleManager::ForgetDamagedPack};
  return _caches[fullName] = unit;
}

// The units made here get no lists of their own; the source's flat list, in load order, is all
// that the root walks.
std::vector<AssetBundleManager::Unit> AssetBundleManager::CreateDependencies(const std::string& fullName) {
  std::vector<Unit> units;
  for (const std::string& name : _assetBundleConfig.GetAllDependencies(fullName)) {
    units.push_back(CreateUnit(name));
  }
  return units;
}

// Without this the next load would find the cached unit, already `Loaded` but without a bundle,
// and never open the file again.
void AssetBundleManager::ForgetDamagedPack(const std::string& fullName) {
  for (const std::string& file : _assetBundleConfig.DropDamagedGroup(fullName)) _caches.erase(file);
}
