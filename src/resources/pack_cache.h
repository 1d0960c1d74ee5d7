#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "resources/asset_group_bean.h"

/// The downloaded groups in the data folder: their files, what interrupted downloads have left, and the
/// index of them. It does no locking of its own.
class PackCache {
 public:
  static constexpr std::string_view CACHE_FILE_NAME = "cache.json";

  /// Reads the index, and deletes the files of groups that are incomplete or older than `minResVersion`.
  PackCache(std::filesystem::path basePath, std::string_view minResVersion);

  const std::filesystem::path& basePath() const { return _basePath; }
  std::filesystem::path PathOf(std::string_view fileName) const { return _basePath / fileName; }

  /// Each gives null when no served group fits.
  const CacheAssetGroupBean* FindGroup(std::string_view groupName) const;
  const CacheAssetGroupBean* FindGroupOfFile(std::string_view fileName) const;

  /// Serves a group whose files are all in place, instead of any earlier version of it.
  void Record(const AssetGroupBean& group, const std::string& version);
  /// Stops serving a group. Its files stay.
  void Forget(const std::string& groupName);

 private:
  void IndexPartialFiles();
  void ReadIndex();
  bool CheckEntry(const CacheAssetGroupBean& entry, std::string_view minResVersion);
  void DeletePartialFiles(const AssetGroupBean& group);
  void WriteIndex() const;

  std::filesystem::path _basePath;
  /// Every entry of the index, usable or not.
  std::vector<CacheAssetGroupBean> _cacheUsefulGroupBeans;
  std::map<std::string, CacheAssetGroupBean, std::less<>> _usefulGroupBeans;
  /// From a file's key to the partial files of its versions.
  std::multimap<std::string, std::filesystem::path> _tempFileNames;
};
