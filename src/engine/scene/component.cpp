/*
 * Works out from a component's flags and its object's activity whether it should run, and makes
 * the life-cycle calls when that changes.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/base/console.h"
#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

void Component::set_enabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

void Component::Remove() {
  if (std::exchange(_removed, true)) return;
  Refresh();
  World::Get().DestroyLater(*this);
}

void Component::Describe(Fields& fields) { fields("enabled", _enabled); }

void Component::Refresh() {
  const auto present = [this] { return _object->activeInHierarchy() && !_removed && !_finished; };
  if (present() && !std::exchange(_awake, true)) Guarded([this] { Awake(); });

  // Asked again because `Awake` may have disabled or removed the component.
  const bool running = present() && _enabled;
  if (std::exchange(_running, running) == running) return;
  if (running) JoinFrame();
  Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
  if (std::exchange(_finished, true)) return;
  // With `_finished` set this can only switch off, so `OnDisable` comes before `OnDestroy`.
  Refresh();
  if (_awake) Guarded([this] { OnDestroy(); });
}

}  // namespace engine
