#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/base/signal.h"
#include "engine/scene/routine.h"

/// One bundle file, with the units it depends on and a count of its users. Every load adds one to the count,
/// and a root load adds one to each dependency's too. A unit whose file did not load ends `Loaded` without a
/// bundle.
class AssetBundleUnit : public std::enable_shared_from_this<AssetBundleUnit> {
 public:
  using Ptr = std::shared_ptr<AssetBundleUnit>;

  enum class Status { Init, Loading, Loaded };

  AssetBundleUnit(std::string fullName, std::string filePath)
      : name(std::move(fullName)), path(std::move(filePath)) {}

  std::string name;
  std::string path;
  std::vector<Ptr> dependencies;
  Status status = Status::Init;
  std::shared_ptr<engine::Bundle> assetBundle;
  int referenceCount = 0;
  /// Hears the unit's name when its file turns out not to load.
  engine::Callback<const std::string&> onUnreadable;

  /// While an asynchronous load is running this returns at once, still without a bundle.
  void Load(bool isRoot);
  void LoadAsync(bool isRoot, engine::Callback<> finish);

  template <class T>
  engine::AssetPtr<T> LoadAsset(const std::string& assetName) {
    return PrepareAsset(assetName) ? assetBundle->Load<T>(assetName) : nullptr;
  }

  template <class T>
  void LoadAssetAsync(std::string assetName, engine::Callback<float> progress,
                      engine::Callback<engine::AssetPtr<T>> finish) {
    const auto deliver = [finish](AnyAsset asset) { finish(std::static_pointer_cast<const T>(asset)); };
    LoadAssetAsync({std::move(assetName), &Begin<T>, std::move(progress), deliver});
  }

 private:
  using AnyAsset = engine::AssetPtr<engine::Asset>;

  /// An asynchronous asset load, whatever the asset's class.
  struct AssetOrder {
    std::string assetName;
    engine::Request<AnyAsset> (*begin)(std::shared_ptr<engine::Bundle> bundle, std::string assetName);
    engine::Callback<float> progress;
    std::function<void(AnyAsset)> finish;
  };

  template <class T>
  static engine::Request<AnyAsset> Begin(std::shared_ptr<engine::Bundle> bundle, std::string assetName) {
    return engine::Request(
        std::async(std::launch::deferred, [=]() -> AnyAsset { return bundle->Load<T>(assetName); }));
  }

  bool HasFile() const;
  void Take(std::shared_ptr<engine::Bundle> bundle, std::string_view manner);
  void Complete();
  bool CanLoadAsset(const std::string& assetName) const;
  bool PrepareAsset(const std::string& assetName);
  void LoadAssetAsync(AssetOrder order);

  // `self` keeps the unit alive should it be released in the meantime.
  engine::Routine ILoadAsync(Ptr self, bool isRoot);
  engine::Routine ILoadAssetAsync(Ptr self, AssetOrder order);

  engine::Signal<> _onCompleted;
};
