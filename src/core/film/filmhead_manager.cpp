#include "core/film/filmhead_manager.h"

#include "core/const/asset_bundle.h"
#include "core/film/filmhead_controller.h"
#include "engine/base/time.h"
#include "engine/scene/template.h"
#include "framework/log.h"
#include "resources/asset_bundle_manager.h"

using namespace BaseFramework;
using namespace engine;

const FilmheadController* FilmheadManager::filmheadController() const {
  return _film ? _film->root().GetComponent<FilmheadController>() : nullptr;
}

void FilmheadManager::DoLoad(Callback<> finish) {
  const auto keep = [this, finish](AssetPtr<Template> film) {
    _film = std::move(film);
    _loaded = true;
    finish();
  };
  _loaded = false;
  AssetBundleManager::instance().LoadAssetAsync<Template>(Const::AssetBundle::Path::FILM_HEAD, Const::AssetBundle::Name::FILM_HEAD, {}, {this, keep}, true);
}

Routine FilmheadManager::Load() {
  const double start = Time::realtimeSinceStartup();
  Log::I(this, "load start at {0}", start);
  DoLoad({});
  while (!_loaded) co_await NextFrame();
  Log::I(this, "load end at {0}, total use {1}", Time::realtimeSinceStartup(), Time::realtimeSinceStartup() - start);
}
