#pragma once

#include "engine/assets/asset.h"
#include "engine/base/callback.h"
#include "engine/scene/routine.h"
#include "framework/singleton.h"

class FilmheadController;

/// Loads the template of the film that opens a first launch.
class FilmheadManager : public BaseFramework::Singleton<FilmheadManager> {
 public:
  /// The template's; null before the load and after a failed one.
  const FilmheadController* filmheadController() const;

  void DoLoad(engine::Callback<> finish);
  engine::Routine Load();

 private:
  engine::AssetPtr<engine::Template> _film;
};
