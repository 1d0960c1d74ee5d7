/*
 * Loads one template by callback, wraps that load as a routine through TimedLoad, and hands out
 * the controller on the template's root for callers to instantiate.
 */
#include "core/film/filmhead_manager.h"

#include "core/const/asset_bundle.h"
#include "core/film/filmhead_controller.h"
#include "engine/scene/template.h"
#include "framework/tasks/timed_load.h"
#include "resources/asset_bundle_manager.h"

using namespace BaseFramework;
using namespace engine;

const FilmheadController* FilmheadManager::filmheadController() const {
  return _film ? _film->root().GetComponent<FilmheadController>() : nullptr;
}

void FilmheadManager::DoLoad(Callback<> finish) {
  const auto keep = [this, finish](AssetPtr<Template> film) {
    // Kept before finish runs, so that whoever it wakes can already ask for the controller.
    _film = std::move(film);
    finish();
  };
  AssetBundleManager::instance().LoadAssetAsync<Template>(
      Const::AssetBundle::Path::FILM_HEAD, Const::AssetBundle::Name::FILM_HEAD, {}, {this, keep}, true);
}

Routine FilmheadManager::Load() { return TimedLoad("FilmheadManager", {this, &FilmheadManager::DoLoad}); }
