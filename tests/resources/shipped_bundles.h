#pragma once

#include <map>
#include <string>

#include "engine/assets/resources.h"
#include "resources/asset_bundle_manager.h"
#include "support/temp_folder.h"

/// A read-only data folder made up for a test.
class ShippedBundles {
 public:
  using Entries = std::map<std::string, std::string>;

  /// A bundle's file is named after its path, with ".file" added.
  void Add(const std::string& path, const Entries& entries) {
    folder.Write(path + ".file", engine::Archive::Pack(entries));
    _names += path + "," + path + ".file\n";
  }

  /// Opens the folder and starts the local source on it.
  void Open(Entries builtIn = {}, const std::string& manifest = "") {
    using namespace engine;
    builtIn[EntryOf<TextAsset>("AssetBundleSetting/localAssetName")] = "a row with one cell\n" + _names;
    folder.Write(Resources::kFileName, Archive::Pack(builtIn));
    folder.Write("StreamingAssets",
                 Archive::Pack({{EntryOf<BundleManifest>("assetbundlemanifest"), manifest}}));
    Resources::Open(folder.path());
    AssetBundleManager::instance().InitLocalAssetBundle();
  }

  TempFolder folder;

 private:
  std::string _names;
};
