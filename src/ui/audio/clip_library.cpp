/*
 * Puts a cache of clips in front of the asset bundle manager: a request is answered from the map,
 * or else loaded, stored under its name and handed on.
 */
#include "ui/audio/clip_library.h"

#include "framework/log.h"
#include "framework/tasks/timed_load.h"
#include "resources/asset_bundle_manager.h"

using namespace BaseFramework;

void ClipLibrary::Fetch(std::string_view clipName, engine::Callback<const Clip&> use) {
  if (const auto kept = _clips.find(clipName); kept != _clips.end()) return use(kept->second);
  // The name is copied, since the view may no longer be valid when the load ends.
  const auto arrive = [this, name = std::string(clipName), use](const Clip& clip) {
    // A failure is not stored and `use` is not called, so a later request tries the load again.
    if (!clip) return Log::E(_owner, "audio {0} not found!", name);
    use(_clips[name] = clip);
  };
  AssetBundleManager::instance().LoadAssetAsync<engine::AudioClip>(path(), clipName, {}, {this, arrive});
}

void ClipLibrary::Open(engine::Callback<> finishAction) {
  const auto arrive = [this, finishAction](const AssetBundleUnit::Ptr& unit) {
    // The caller is told before the result is checked, so it hears back after a failure too.
    finishAction();
    if (!unit || !unit->assetBundle) Log::I(_owner, "Load {0} asset bundle failed!", _kind);
  };
  AssetBundleManager::instance().LoadAsync(path(), {this, arrive});
}

engine::Routine ClipLibrary::Load() { return BaseFramework::TimedLoad(_owner, {this, &ClipLibrary::Open}); }
