#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AssetBundleUnit;

/// A set of bundle files that is downloaded as a whole: a story's pictures, or a month of the challenge.
struct AssetGroupBean {
  std::string name;
  /// In bytes; only for showing progress.
  std::int64_t totalSize = 0;
  /// Relative both to the server's address and to the data folder. The first is the main bundle, and the
  /// others are its dependencies in load order.
  std::vector<std::string> assets;

  /// A unit for the group that no cache knows of; nothing for a group without files.
  std::shared_ptr<AssetBundleUnit> ToUnit() const;
};

/// A downloaded group, as "cache.json" lists it.
struct CacheAssetGroupBean : AssetGroupBean {
  /// The version of the manifest that it was downloaded under.
  std::string currentVersion;

  /// The entries, without those that name anything but pack files; none when the text does not parse.
  static std::vector<CacheAssetGroupBean> ParseList(std::string_view text);
  static std::string ToJson(const std::vector<CacheAssetGroupBean>& entries);
};

/// The server's manifest, "config.json".
struct AssetBundleConfigBean {
  std::string version;
  bool encrypt = false;
  /// Each name once, and without the groups that name anything but pack files.
  std::vector<AssetGroupBean> assetGroups;

  /// Nothing when the text does not parse or leaves no group.
  static std::optional<AssetBundleConfigBean> Parse(std::string_view text);
};

/// The names of downloadable files. They come from outside and are used as paths to write and to delete.
namespace PackFile {

/// True for "name_HASH" and "folder/name_HASH", where HASH is 32 letters or digits and the rest letters,
/// digits, "_" and "-". Nothing else in the data folder is named so.
bool IsValidName(std::string_view fileName);
/// What all versions of a file have in common: the name without its hash.
std::string Key(std::string_view fileName);

}  // namespace PackFile
