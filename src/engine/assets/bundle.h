#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/assets/archive.h"
#include "engine/assets/asset_kind.h"
#include "engine/assets/request.h"

namespace engine {

/// An open archive of assets: `TextAsset`, `AudioClip`, `SpriteAtlas`, `RigData`, `Template` and
/// `BundleManifest`. Letting go of a bundle unloads it; assets taken from it live on while they are held.
class Bundle : public AssetScope, public std::enable_shared_from_this<Bundle> {
 public:
  /// Nothing, and an error in the log that names the file, if it is missing or damaged.
  static std::shared_ptr<Bundle> LoadFromFile(const std::filesystem::path& file);
  static Request<std::shared_ptr<Bundle>> LoadFromFileAsync(const std::filesystem::path& file);
  /// Whether the file is a bundle with every entry intact. Safe from any thread; logs nothing.
  static bool Verify(const std::filesystem::path& file);

  /// Templates look in `fallback` for the sprites and rigs that this bundle lacks.
  Bundle(std::string name, Archive archive, std::shared_ptr<const AssetScope> fallback = nullptr);

  const std::string& name() const { return _name; }

  /// Nothing if the bundle has no asset of that name and class. One that is broken is a fault as well.
  template <class T>
  AssetPtr<T> Load(std::string_view name) const {
    return std::static_pointer_cast<const T>(LoadAsset(kAssetFolder<T>, std::string(name)));
  }

  /// The asset is read when the result is first asked for, which spreads a batch of loads over frames.
  template <class T>
  Request<AssetPtr<T>> LoadAsync(std::string name) const {
    return Request(std::async(std::launch::deferred,
                              [self = shared_from_this(), name] { return self->template Load<T>(name); }));
  }

  template <class T>
  bool Contains(std::string_view name) const {
    const std::lock_guard lock(_mutex);
    return _archive.Contains(EntryOf<T>(name));
  }

  /// The names of all the assets of one class.
  template <class T>
  std::vector<std::string> Names() const {
    return NamesIn(kAssetFolder<T>);
  }

  AssetPtr<Sprite> FindSprite(std::string_view name) const override;
  AssetPtr<RigData> FindRig(std::string_view name) const override;
  AssetPtr<Template> FindTemplate(std::string_view name) const override;

 private:
  AssetPtr<Asset> LoadAsset(std::string_view folder, const std::string& name) const;
  AssetPtr<Asset> Decode(std::string_view folder, const std::string& name, std::string bytes) const;
  std::shared_ptr<class Texture> LoadPage(const std::string& atlas, int page) const;
  std::vector<std::string> NamesIn(std::string_view folder) const;

  std::string _name;
  Archive _archive;
  std::shared_ptr<const AssetScope> _fallback;
  mutable std::recursive_mutex _mutex;
  mutable std::map<std::string, AssetPtr<Asset>> _loaded;
};

}  // namespace engine
