#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween_runner.h"

namespace engine {

/// Everything that lives from frame to frame: the scene tree, its routines and its tweens. One exists at a
/// time; ending it destroys every object and runs the shutdown actions.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Get();
  static bool Exists();

  /// A frame up to drawing: scene activation, input, starts, updates, routines and timers, tweens and rigs,
  /// late updates, layout.
  void Simulate(double seconds);
  /// The rest of it: routines that waited for the picture, then destruction.
  void EndFrame();

  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

  /// Calls the action `action` on the components of the active object `objectName`. False when none has it.
  bool SendMessage(std::string_view objectName, std::string_view action, const std::string& argument);

  const Object::Children& roots() const { return _roots; }
  Scenes& scenes() { return _scenes; }
  RoutineRunner& routines() { return _routines; }
  TweenRunner& tweens() { return _tweens; }

 private:
  friend class Behaviour;
  friend class Component;
  friend class Object;
  friend class Scenes;

  void Enlist(Behaviour& behaviour);
  void RunPhase(Phase phase);
  template <class Notify>
  void Broadcast(Notify notify);

  void DestroyLater(Object& object) { _doomedObjects.emplace_back(object); }
  void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
  void DestroyDoomed();

  Object::Children _roots;
  std::array<std::vector<Ref<Behaviour>>, static_cast<std::size_t>(Phase::Count)> _phases;
  std::vector<Ref<Object>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
  Scenes _scenes;
  RoutineRunner _routines;
  TweenRunner _tweens;
};

}  // namespace engine
