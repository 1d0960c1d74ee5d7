/*
 * Answers for the shipped bundles by two tables that are loaded once, on construction: the bundle
 * manifest for dependencies and a CSV asset for names. Lookups go through `GetFullName`, where an
 * empty string means unknown. If one table fails to load, that is logged and the other still
 * serves.
 */
#include "resources/local_asset_bundle.h"

#include "framework/log.h"
#include "framework/text/text_table.h"
#include "resources/resources_manager.h"

using namespace BaseFramework;

LocalAssetBundle::LocalAssetBundle() {
  LoadManifest();
  LoadNames();
}

void LocalAssetBundle::LoadManifest() {
  const auto main = engine::Bundle::LoadFromFile(engine::Resources::folder() / "StreamingAssets");
  if (!main) return Log::W(this, "local main asset bundle miss!");
  _manifest = main->Load<engine::BundleManifest>("assetbundlemanifest");
  if (!_manifest) Log::W(this, "local asset bundle manifest is null!");
}

void LocalAssetBundle::LoadNames() {
  const auto info = ResourcesManager::instance().Load<engine::TextAsset>(LOCAL_INFO_NAME);
  const auto rows = info ? CsvUtil::LoadCsv(info->text()) : std::nullopt;
  if (!rows) return Log::W(this, "Local asset bundle info is null, Please check <LocalInfo> file!");
  for (const TextRow& row : *rows) {
    // An empty file name would look like an unknown bundle to the callers, so such rows are
    // skipped. If a logical name is repeated, the last row wins.
    if (row.size() >= 2 && !row[0].empty() && !row[1].empty()) _localAssetBundleNames[row[0]] = row[1];
  }
}

std::vector<std::string> LocalAssetBundle::GetAllDependencies(const std::string& assetName) const {
  const std::string fullName = GetFullName(assetName);
  if (!_manifest || fullName.empty()) return {};
  return _manifest->GetAllDependencies(fullName);
}

// Accepts a logical name or a file name. With a row "a,b", both "a" and "b" give "b". The logical
// names are tried first.
std::string LocalAssetBundle::GetFullName(const std::string& assetName) const {
  if (const auto mapped = _localAssetBundleNames.find(assetName); mapped != _localAssetBundleNames.end()) {
    return mapped->second;
  }
  for (const auto& [logicalName, fileName] : _localAssetBundleNames) {
    if (fileName == assetName) return fileName;
  }
  return "";
}

std::string LocalAssetBundle::GetFullPath(const std::string& assetName) const {
  const std::string fullName = GetFullName(assetName);
  return fullName.empty() ? "" : (engine::Resources::folder() / fullName).string();
}
