/*
 * Opens bundles and turns their archive entries into assets. A load goes through `LoadAsset`,
 * which looks in the cache, reads the entry and hands the bytes to `Decode`; the folder part of
 * the entry chooses the class. Rigs and templates are given this bundle's other assets while they
 * are decoded, so loads can nest. The Find methods try this bundle first and then pass the whole
 * name to the fallback.
 */
#include "engine/assets/bundle.h"

#include "engine/assets/atlas.h"
#include "engine/assets/audio_clip.h"
#include "engine/assets/bundle_manifest.h"
#include "engine/assets/resources.h"
#include "engine/base/console.h"
#include "engine/base/threads.h"
#include "engine/render/texture.h"
#include "engine/rig/rig_data.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

Archive OpenIntact(const std::filesystem::path& file) {
  Archive archive = Archive::Open(file);
  // The bytes are dropped: reading is what checks each checksum, and damage throws out of here.
  for (const std::string& entry : archive.Entries()) archive.Read(entry);
  return archive;
}

std::shared_ptr<Bundle> OpenBundle(const std::filesystem::path& file, std::shared_ptr<Bundle> builtIn) {
  try {
    return std::make_shared<Bundle>(file.string(), OpenIntact(file), std::move(builtIn));
  } catch (const AssetError& error) {
    Console::Error("Cannot load the bundle " + file.string() + ": " + error.what());
    return nullptr;
  }
}

}  // namespace

std::shared_ptr<Bundle> Bundle::LoadFromFile(const std::filesystem::path& file) {
  return OpenBundle(file, Resources::bundle());
}

Request<std::shared_ptr<Bundle>> Bundle::LoadFromFileAsync(const std::filesystem::path& file) {
  const auto opened = std::make_shared<std::promise<std::shared_ptr<Bundle>>>();
  Request request(opened->get_future());
  // The built-in bundle is fetched here, on the calling thread, because `Resources` is for the
  // main thread only. The promise is shared because a promise cannot be copied, and a closure that
  // owned one could not be either.
  RunInBackground([opened, file, builtIn = Resources::bundle()]() mutable {
    opened->set_value(OpenBundle(file, std::move(builtIn)));
  });
  return request;
}

bool Bundle::Verify(const std::filesystem::path& file) {
  try {
    OpenIntact(file);
    return true;
  } catch (const AssetError&) {
    return false;
  }
}

Bundle::Bundle(std::string name, Archive archive, std::shared_ptr<const AssetScope> fallback)
    : _name(std::move(name)), _archive(std::move(archive)), _fallback(std::move(fallback)) {}

AssetPtr<Sprite> Bundle::FindSprite(std::string_view name) const {
  // Split at the last slash, so "ui/icons/star" is the sprite "star" of the atlas "ui/icons". A
  // name without a slash goes straight to the fallback.
  const size_t slash = name.rfind('/');
  const auto atlas = slash == name.npos ? nullptr : Load<SpriteAtlas>(name.substr(0, slash));
  if (auto sprite = atlas ? atlas->GetSprite(name.substr(slash + 1)) : nullptr) return sprite;
  return _fallback ? _fallback->FindSprite(name) : nullptr;
}

AssetPtr<RigData> Bundle::FindRig(std::string_view name) const {
  if (auto rig = Load<RigData>(name)) return rig;
  return _fallback ? _fallback->FindRig(name) : nullptr;
}

AssetPtr<Template> Bundle::FindTemplate(std::string_view name) const {
  if (auto found = Load<Template>(name)) return found;
  return _fallback ? _fallback->FindTemplate(name) : nullptr;
}

AssetPtr<Asset> Bundle::LoadAsset(std::string_view folder, const std::string& name) const {
  const std::string entry = std::string(folder) + name;
  // Held through decoding, so two threads never decode the same entry twice over. It has to be
  // recursive: decoding a rig comes back here for its atlas.
  const std::lock_guard lock(_mutex);
  if (const auto loaded = _loaded.find(entry); loaded != _loaded.end()) return loaded->second;
  try {
    std::optional<std::string> bytes = _archive.Read(entry);
    // Absence is not cached, nor is a failure below, so the next request reads the archive again.
    if (!bytes) return nullptr;
    AssetPtr<Asset> asset = Decode(folder, name, std::move(*bytes));
    // A text is parsed once by whoever asked for it; keeping it would only hold memory.
    if (folder != kAssetFolder<TextAsset>) _loaded[entry] = asset;
    return asset;
  } catch (const std::exception& error) {
    // A nested load ends here too, so a broken atlas is reported under its own name and reaches
    // its rig as null.
    Console::Fault("Cannot load " + entry + " of " + _name + ": " + error.what());
    return nullptr;
  }
}

AssetPtr<Asset> Bundle::Decode(std::string_view folder, const std::string& name, std::string bytes) const {
  if (folder == kAssetFolder<AudioClip>) return std::make_shared<AudioClip>(name, std::move(bytes));
  if (folder == kAssetFolder<BundleManifest>) return std::make_shared<BundleManifest>(name, bytes);
  if (folder == kAssetFolder<Template>) return Template::Parse(name, bytes, *this);
  if (folder == kAssetFolder<SpriteAtlas>) {
    // The lambda refers to locals, which is enough because the atlas calls it only inside its
    // constructor.
    return std::make_shared<SpriteAtlas>(name, bytes, [&](int page) { return LoadPage(name, page); });
  }
  if (folder == kAssetFolder<RigData>) {
    return std::make_shared<RigData>(name, bytes, Load<SpriteAtlas>(AtlasOfRig(name)));
  }
  return std::make_shared<TextAsset>(name, std::move(bytes));
}

std::shared_ptr<Texture> Bundle::LoadPage(const std::string& atlas, int page) const {
  const std::string entry = PageEntryOf(atlas, page);
  // Checked now, so that a missing page fails the atlas load and not a later read of the texture.
  if (!_archive.Contains(entry)) throw AssetError(entry + " is missing");
  // The source holds its own copy of the archive, which shares the open handle, so it can still
  // read the page after the bundle is gone.
  return Texture::FromSource(entry + " of " + _name,
                             [archive = _archive, entry] { return archive.Read(entry).value(); });
}

std::vector<std::string> Bundle::NamesIn(std::string_view folder) const {
  const std::lock_guard lock(_mutex);
  std::vector<std::string> names;
  for (const std::string& entry : _archive.Entries()) {
    // The folder ends in a slash and is cut off: "atlas/ui" is listed as "ui" for "atlas/".
    if (entry.starts_with(folder)) names.push_back(entry.substr(folder.size()));
  }
  return names;
}

}  // namespace engine
