/*
 * Reads the group manifest and the list of cached groups from JSON, writes that list back, and
 * judges pack file names. Both parsers read their entries through ReadGroup, which refuses a whole
 * group for one bad file name. A value of the wrong type throws inside Member, and the parser
 * answers with an empty result. ToUnit turns a group's files into units ready to load.
 */
#include "resources/asset_group_bean.h"

#include <re2/re2.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/storage/data_folder.h"
#include "framework/log.h"
#include "resources/asset_bundle_unit.h"

using nlohmann::json;

namespace {

/// A member that is absent or null reads as empty; one of another type throws.
template <class T>
T Member(const json& object, const char* name) {
  // On a value that is not an object, find gives end(), so an entry such as 5 reads as a group
  // without name, size or files.
  const auto member = object.find(name);
  return member == object.end() || member->is_null() ? T() : member->get<T>();
}

/// Nothing for a null entry and for a group with a bad file name. An empty name is no path at all, and is
/// left for the reader to judge.
std::optional<AssetGroupBean> ReadGroup(const json& entry) {
  if (entry.is_null()) return {};
  AssetGroupBean group{Member<std::string>(entry, "name"), Member<std::int64_t>(entry, "totalSize")};
  for (const json& file : Member<json::array_t>(entry, "assets")) {
    const std::string& fileName = group.assets.emplace_back(file.is_null() ? "" : file.get<std::string>());
    if (fileName.empty() || PackFile::IsValidName(fileName)) continue;
    BaseFramework::Log::W(typeid(AssetGroupBean), "skip group {0}: {1} is not a pack file", group.name,
                          fileName);
    // One bad name drops the group, not just the file, as the group would otherwise load with a
    // part missing.
    return {};
  }
  return group;
}

}  // namespace

// The first file becomes the root and the rest its dependencies: files a, b and c give unit a
// depending on b and c. A group without files gives null.
std::shared_ptr<AssetBundleUnit> AssetGroupBean::ToUnit() const {
  std::shared_ptr<AssetBundleUnit> root;
  for (const std::string& file : assets) {
    auto unit = std::make_shared<AssetBundleUnit>(file, engine::DataFolder::File(file));
    (root ? root->dependencies.emplace_back() : root) = std::move(unit);
  }
  return root;
}

std::vector<CacheAssetGroupBean> CacheAssetGroupBean::ParseList(std::string_view text) try {
  std::vector<CacheAssetGroupBean> entries;
  for (const json& entry : json::parse(text).get<json::array_t>()) {
    // A refused group is left out and the rest are kept, whereas a type error anywhere discards
    // the whole list.
    if (auto group = ReadGroup(entry))
      entries.push_back({*group, Member<std::string>(entry, "currentVersion")});
  }
  return entries;
} catch (const json::exception&) {
  return {};
}

std::string CacheAssetGroupBean::ToJson(const std::vector<CacheAssetGroupBean>& entries) {
  json list = json::array();
  for (const CacheAssetGroupBean& entry : entries) {
    // The keys must stay the same as those ReadGroup and ParseList ask for; a renamed one would
    // read back as empty.
    list.push_back({{"name", entry.name},
                    {"totalSize", entry.totalSize},
                    {"assets", entry.assets},
                    {"currentVersion", entry.currentVersion}});
  }
  return list.dump();
}

std::optional<AssetBundleConfigBean> AssetBundleConfigBean::Parse(std::string_view text) try {
  const json root = json::parse(text);
  AssetBundleConfigBean manifest{Member<std::string>(root, "version"), Member<bool>(root, "encrypt")};
  auto& groups = manifest.assetGroups;
  for (const json& entry : Member<json::array_t>(root, "assetGroups")) {
    const auto group = ReadGroup(entry);
    if (!group) continue;
    // A repeated name replaces the earlier group in its place, so a, b and a second a give the
    // second a, then b. Names are thus unique in the result.
    const auto earlier = std::ranges::find(groups, group->name, &AssetGroupBean::name);
    (earlier == groups.end() ? groups.emplace_back() : *earlier) = *group;
  }
  // A manifest without a single usable group counts as unreadable.
  return groups.empty() ? std::nullopt : std::optional(std::move(manifest));
} catch (const json::exception&) {
  return {};
}

bool PackFile::IsValidName(std::string_view fileName) {
  // At most one folder, then a name, an underscore and 32 letters or digits. Dots are not matched,
  // so a name cannot climb out of its folder.
  static const RE2 kName(R"(([\w-]+/)?[\w-]+_[[:alnum:]]{32})");
  return RE2::FullMatch(std::string(fileName), kName);
}

std::string PackFile::Key(std::string_view fileName) {
  // The 32 characters at the end hold no underscore, so the last one is the separator: "dc/dc_03_"
  // and 32 characters give "dc/dc_03". Other names come back unchanged.
  return std::string(IsValidName(fileName) ? fileName.substr(0, fileName.rfind('_')) : fileName);
}
