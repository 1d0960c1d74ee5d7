#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/bundle.h"

/// The assets built into the game, which need no bundle to be loaded. Main thread only.
namespace engine::Resources {

/// The bundle, in the read-only data folder, that holds them.
inline constexpr std::string_view kFileName = "resources";

/// Opens the read-only data folder until shutdown. Throws an `AssetError` that names the file if the
/// built-in resources are missing or damaged.
void Open(const std::filesystem::path& folder);

/// The read-only data folder: the shipped bundles, and the fonts under "fonts".
const std::filesystem::path& folder();

/// All the resources as a bundle; an empty one before `Open`.
const std::shared_ptr<Bundle>& bundle();

/// Nothing if there is no resource of that name and class.
template <class T>
AssetPtr<T> Load(std::string_view name) {
  return bundle()->Load<T>(name);
}

template <class T>
Request<AssetPtr<T>> LoadAsync(std::string name) {
  return bundle()->LoadAsync<T>(std::move(name));
}

/// By "atlas/sprite". Code knows the sprites it names, so a missing one is a fault.
AssetPtr<Sprite> LoadSprite(std::string_view name);

}  // namespace engine::Resources
