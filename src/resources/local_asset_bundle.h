#pragma once

#include <map>
#include <string_view>

#include "engine/assets/bundle_manifest.h"
#include "resources/asset_bundle_source.h"

/// The bundles that ship in the read-only data folder, known from a built-in name map and their manifest.
class LocalAssetBundle : public IAssetBundle {
 public:
  static constexpr std::string_view LOCAL_INFO_NAME = "AssetBundleSetting/localAssetName";

  LocalAssetBundle();

  std::vector<std::string> GetAllDependencies(const std::string& assetName) const override;
  bool Contain(const std::string& assetName) const override { return !GetFullName(assetName).empty(); }
  std::string GetFullName(const std::string& assetName) const override;
  std::string GetFullPath(const std::string& assetName) const override;
  bool CanDownload(const std::string&) const override { return false; }

 private:
  void LoadManifest();
  void LoadNames();

  engine::AssetPtr<engine::BundleManifest> _manifest;
  std::map<std::string, std::string> _localAssetBundleNames;
};
