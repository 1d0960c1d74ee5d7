/*
 * Carries a scene change from request to finish: one Advance fetches the template, and that one or
 * a later one swaps the scenes once activation is allowed.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/template.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"

namespace engine {

Scenes& Scenes::Get() { return World::Get().scenes(); }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name) {
  // A template fetched for the replaced load must not be activated under the new name.
  _loaded.reset();
  return _load = std::make_shared<SceneLoad>(SceneLoad{.name = std::move(name)});
}

void Scenes::Advance() {
  if (!_load) return;
  if (_load->progress < SceneLoad::kReady) {
    Guarded([this] { _loaded = _source(_load->name); });
    _load->progress = SceneLoad::kReady;
  }
  if (!_load->allowSceneActivation) return;

  // Taken out first, so that a load requested during activation is kept.
  const auto load = std::exchange(_load, nullptr);
  if (const auto scene = std::exchange(_loaded, nullptr)) {
    Activate(load->name, *scene);
  } else {
    Console::Fault("there is no scene " + load->name);
  }
  load->progress = 1;
  load->isDone = true;
}

void Scenes::Activate(const std::string& name, const Template& scene) {
  World& world = World::Get();
  for (const auto& root : world.roots()) {
    if (!root->persistent()) world.DestroyLater(*root);
  }
  // The old roots go now, before sceneUnloaded fires and the new tree is built.
  world.DestroyDoomed();
  if (!_activeName.empty()) sceneUnloaded(_activeName);

  _activeName = name;
  TreeBuilder::LaunchChildren(TreeBuilder::Copy(scene.root()));
  sceneLoaded(_activeName);
}

}  // namespace engine
