/*
 * Turns a finished build into the files of a release. Assemble packs the bundles and adds them,
 * with their indexes, to the build's own file map; Publish then brings the output folder into line
 * with that map. Sizes over budget are reported rather than thrown, so the rest is still assembled
 * and checked. Assemble must come first, since Publish writes only what the map holds.
 */
#include "content/build/publish.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "content/base/digest.h"
#include "content/base/files.h"
#include "engine/assets/resources.h"

namespace content {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxAssetsBytes = 15'000'000;
constexpr size_t kMaxGroupBytes = 1'000'000;
/// The resource server's folders: platform, channel and the channel's version.
constexpr const char* kChannelFolders[] = {"cdn/android/online/1", "cdn/android/test/1"};

struct NamedBundle {
  std::string name;
  std::string bytes;
};

std::vector<NamedBundle> ToBundles(const Build::Packs& packs) {
  std::vector<NamedBundle> bundles;
  // Every slot exists before the parallel part starts, so each call fills its own and the vector
  // never grows. The order is that of the map, by name, which keeps the manifest and the
  // configuration the same from run to run.
  for (const auto& [name, pack] : packs) bundles.push_back({name});
  ParallelFor(bundles.size(), [&](size_t i) { bundles[i].bytes = packs.at(bundles[i].name).ToBundle(); });
  return bundles;
}

/// Art that bundles share is built in, so the manifest lists no bundle as needing another.
void AssembleShipped(Build& build) {
  const fs::path assets = "assets";
  std::string manifest, nameMap;
  for (auto& [name, bytes] : ToBundles(build.shipped())) {
    manifest += name + "\n";
    nameMap += name + "," + name + "\n";
    build.AddFile(assets / name, std::move(bytes));
  }
  Pack mainBundle("StreamingAssets");
  mainBundle.Add<engine::BundleManifest>("assetbundlemanifest", manifest);
  build.AddFile(assets / "StreamingAssets", mainBundle.ToBundle());
  // Must come before the built-in pack is turned into bytes below, or the map would be left out.
  build.builtIn().AddText("AssetBundleSetting/localAssetName", nameMap);
  build.AddFile(assets / engine::Resources::kFileName, build.builtIn().ToBundle());

  size_t total = 0;
  // Counts files whose path starts with "assets", so it runs once they are all added; cdn and
  // tables are left out.
  for (const auto& [path, bytes] : build.files()) total += *path.begin() == assets ? bytes.size() : 0;
  if (total > kMaxAssetsBytes) {
    build.Report(assets, fmt::format("{} bytes is over the budget of {}", total, kMaxAssetsBytes));
  }
}

/// The game fetches groups again only when the version's text changes, so its last number follows the
/// content.
std::string ResourceVersion(const nlohmann::json& groups) {
  // Seven hexadecimal digits stay below 2^28 and so fit a 32-bit int; "00000ff" gives "1.0.255".
  return fmt::format("1.0.{}", std::stoul(Digest(groups.dump()).substr(0, 7), nullptr, 16));
}

void AssembleDownloadable(Build& build) {
  nlohmann::json groups = nlohmann::json::array();
  for (const auto& [name, bytes] : ToBundles(build.downloadable())) {
    if (bytes.size() > kMaxGroupBytes) {
      build.Report({name}, fmt::format("{} bytes is over the budget of {}", bytes.size(), kMaxGroupBytes));
    }
    // The digest in the name gives changed content a new file name, which the configuration then
    // points to.
    const std::string file = name + "_" + Digest(bytes);
    groups.push_back(
        {{"name", name}, {"totalSize", bytes.size()}, {"assets", nlohmann::json::array({file})}});
    for (const fs::path folder : kChannelFolders) build.AddFile(folder / file, bytes);
  }
  const nlohmann::json config = {
      {"version", ResourceVersion(groups)}, {"encrypt", false}, {"assetGroups", groups}};
  for (const fs::path folder : kChannelFolders) build.AddFile(folder / "config.json", config.dump(2) + "\n");
}

bool Holds(const fs::path& file, const std::string& bytes) {
  // Compares sizes first, so a file is read only when they agree.
  return fs::is_regular_file(file) && fs::file_size(file) == bytes.size() && ReadFile(file) == bytes;
}

}  // namespace

void Assemble(Build& build) {
  AssembleShipped(build);
  AssembleDownloadable(build);
}

void Publish(const Build& build, const fs::path& folder) {
  for (const char* product : {"assets", "cdn", "tables"}) {
    // The list is complete before the first removal, so removing files does not disturb the walk.
    // What lies outside these three folders is left alone.
    for (const fs::path& file : ListFiles(folder / product)) {
      if (!build.files().contains(product / file.lexically_relative(folder / product))) fs::remove(file);
    }
  }
  for (const auto& [path, bytes] : build.files()) {
    if (!Holds(folder / path, bytes)) WriteFile(folder / path, bytes);
  }
}

}  // namespace content
