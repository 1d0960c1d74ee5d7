/*
 * Keeps track of which downloaded groups can be used, in two collections: the full index as it is
 * saved, and the subset that is served. Construction lists the partial files, reads the index and
 * checks each entry against the disk. Later changes go through `Record` and `Forget`, which update
 * both collections and rewrite the index file.
 */
#include "resources/pack_cache.h"

#include <algorithm>

#include "engine/storage/files.h"
#include "framework/log.h"
#include "framework/net/download_item.h"
#include "framework/storage/file_util.h"
#include "framework/text/version_util.h"

using namespace BaseFramework;
namespace fs = std::filesystem;

namespace {
constexpr char kCacheLogTag[] = "RemoteAssetBundle";
}

PackCache::PackCache(fs::path basePath, std::string_view minResVersion) : _basePath(std::move(basePath)) {
  // This comes before the entries are checked, because `CheckEntry` looks up the partial files of
  // outdated groups in this table.
  IndexPartialFiles();
  ReadIndex();
  for (const CacheAssetGroupBean& entry : _cacheUsefulGroupBeans) {
    if (CheckEntry(entry, minResVersion)) _usefulGroupBeans[entry.name] = entry;
  }
}

void PackCache::IndexPartialFiles() {
  std::error_code error;
  fs::recursive_directory_iterator file(_basePath, fs::directory_options::skip_permission_denied, error);
  for (; !error && file != fs::end(file); file.increment(error)) {
    if (file->path().extension() != DownloadItem::TEMP_FILE) continue;
    // Cutting off the temporary extension gives back the pack's name, with forward slashes on
    // every platform, as `IsValidName` expects.
    const std::string fileName =
        file->path().lexically_relative(_basePath).replace_extension().generic_string();
    if (PackFile::IsValidName(fileName)) _tempFileNames.emplace(PackFile::Key(fileName), file->path());
  }
}

void PackCache::ReadIndex() {
  const auto text = engine::Files::Read(PathOf(CACHE_FILE_NAME));
  if (!text) return Log::W(kCacheLogTag, "local useful cache is null");
  if (text->empty()) return Log::W(kCacheLogTag, "local useful file is empty!");
  _cacheUsefulGroupBeans = CacheAssetGroupBean::ParseList(*text);
  if (_cacheUsefulGroupBeans.empty()) Log::W(kCacheLogTag, "local useful bean is empty!");
}

bool PackCache::CheckEntry(const CacheAssetGroupBean& entry, std::string_view minResVersion) {
  const auto isPresent = [this](const std::string& file) {
    std::error_code ignored;
    return fs::is_regular_file(PathOf(file), ignored);
  };
  const bool outdated = VersionUtil::VerCompare(entry.currentVersion, minResVersion) < 0;
  // `all_of` is true for an empty list, hence the separate test. Served groups must have a first
  // file, since the callers take it as the main bundle.
  if (!outdated && !entry.assets.empty() && std::ranges::all_of(entry.assets, isPresent)) return true;

  for (const std::string& file : entry.assets) {
    // The path of an empty name is the data folder itself.
    if (!file.empty()) FileUtil::DeleteFile(PathOf(file));
  }
  // A group that is merely incomplete keeps its partial files.
  if (outdated) DeletePartialFiles(entry);
  return false;
}

void PackCache::DeletePartialFiles(const AssetGroupBean& group) {
  for (const std::string& file : group.assets) {
    // Each `extract` takes out one partial file, of whatever version, until none has the key. Two
    // partial files take two rounds, and the third lookup ends the loop.
    while (const auto partial = _tempFileNames.extract(PackFile::Key(file))) {
      FileUtil::DeleteFile(partial.mapped());
    }
  }
}

// The pointer leads into the map, so it must not be used after `Forget` has removed the group.
const CacheAssetGroupBean* PackCache::FindGroup(std::string_view groupName) const {
  const auto served = _usefulGroupBeans.find(groupName);
  return groupName.empty() || served == _usefulGroupBeans.end() ? nullptr : &served->second;
}

const CacheAssetGroupBean* PackCache::FindGroupOfFile(std::string_view fileName) const {
  for (const auto& [name, group] : _usefulGroupBeans) {
    if (std::ranges::count(group.assets, fileName) > 0) return &group;
  }
  return nullptr;
}

void PackCache::Record(const AssetGroupBean& group, const std::string& version) {
  Log::I(kCacheLogTag, "Update cache useful file");
  // The full index is searched, so an earlier entry that was not fit to be served is replaced too.
  const auto earlier = std::ranges::find(_cacheUsefulGroupBeans, group.name, &AssetGroupBean::name);
  if (earlier != _cacheUsefulGroupBeans.end()) {
    DeletePartialFiles(*earlier);
    _cacheUsefulGroupBeans.erase(earlier);
  }
  _cacheUsefulGroupBeans.push_back(_usefulGroupBeans[group.name] = {group, version});
  WriteIndex();
}

void PackCache::Forget(const std::string& groupName) {
  _usefulGroupBeans.erase(groupName);
  std::erase_if(_cacheUsefulGroupBeans, [&](const auto& entry) { return entry.name == groupName; });
  WriteIndex();
}

void PackCache::WriteIndex() const {
  engine::Files::TryWrite(PathOf(CACHE_FILE_NAME), CacheAssetGroupBean::ToJson(_cacheUsefulGroupBeans));
}
