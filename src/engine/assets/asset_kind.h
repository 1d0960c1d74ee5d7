#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace engine {

class AudioClip;
class BundleManifest;
class SpriteAtlas;
class Template;

/// The folder of a bundle that holds the assets of each class. Assets of different classes may share a name.
template <class T>
inline constexpr std::string_view kAssetFolder = T::kIsNotAnAssetClass;
template <>
inline constexpr std::string_view kAssetFolder<TextAsset> = "text/";
template <>
inline constexpr std::string_view kAssetFolder<AudioClip> = "audio/";
template <>
inline constexpr std::string_view kAssetFolder<SpriteAtlas> = "atlas/";
template <>
inline constexpr std::string_view kAssetFolder<RigData> = "rig/";
template <>
inline constexpr std::string_view kAssetFolder<Template> = "template/";
template <>
inline constexpr std::string_view kAssetFolder<BundleManifest> = "manifest/";

/// The archive entry of an asset.
template <class T>
std::string EntryOf(std::string_view name) {
  return std::string(kAssetFolder<T>).append(name);
}

/// The archive entry of one of an atlas's images.
inline std::string PageEntryOf(const std::string& atlas, int page) {
  return "page/" + atlas + "/" + std::to_string(page) + ".webp";
}

/// The atlas, in the same bundle, that holds a rig's art.
inline std::string AtlasOfRig(const std::string& rig) { return rig + ".rig"; }

}  // namespace engine
