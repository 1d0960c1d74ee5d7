/*
 * Holds the single current world and drives its frame: Simulate runs the phases in a fixed order,
 * and EndFrame does the late routines and the destruction. Behaviours enter the per-phase lists
 * through Enlist and leave them in RunPhase, with their _listed bits kept in step. Destruction is
 * deferred: DestroyLater only queues, and DestroyDoomed first finishes the queued components and
 * then frees them.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/base/shutdown.h"
#include "engine/base/time.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

World* current = nullptr;

void CollectComponents(const Object& tree, std::vector<Ref<Component>>& all) {
  tree.ForEachInTree([&](const Object& object) {
    for (const auto& component : object.components()) all.emplace_back(component.get());
  });
}

}  // namespace

World::World() {
  // Throwing here leaves the existing world current, since the destructor does not run for an
  // object whose constructor threw.
  if (current) throw std::logic_error("there is a world already");
  current = this;
  Time::Reset();
}

World::~World() {
  // Destruction callbacks may make objects, and shutdown actions may too.
  do {
    for (const auto& root : _roots) DestroyLater(*root);
    DestroyDoomed();
    // Shutdown actions run only once no root is left. If they make new objects, the loop goes
    // round again, so they may be run more than once.
    if (_roots.empty()) RunShutdownActions();
  } while (!_roots.empty());
  Input::Reset();
  EventSystem::Reset();
  // Cleared after the callbacks and resets above, so that World::Get still works while they run.
  current = nullptr;
}

World& World::Get() {
  if (!current) throw std::logic_error("there is no world");
  return *current;
}

bool World::Exists() { return current != nullptr; }

void World::Simulate(double seconds) {
  Time::Advance(seconds);
  _scenes.Advance();
  Input::BeginFrame();
  EventSystem::Dispatch();
  RunPhase(Phase::Start);
  RunPhase(Phase::Update);
  _routines.Step(false);
  _tweens.Step();
  RunPhase(Phase::Animate);
  // A second Start pass, for behaviours enabled since the first one by updates, routines, tweens
  // or animation. Without it they would miss this frame's LateUpdate.
  RunPhase(Phase::Start);
  RunPhase(Phase::LateUpdate);
  RunPhase(Phase::Layout);
}

void World::EndFrame() {
  _routines.Step(true);
  // Whatever was doomed during the frame has stayed in memory until here, so code earlier in the
  // frame could still use it.
  DestroyDoomed();
  _routines.Sweep();
}

void World::NotifyPause(bool paused) {
  Broadcast([=](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
  Broadcast([=](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
  Broadcast([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

bool World::SendMessage(std::string_view objectName, std::string_view action, const std::string& argument) {
  const Object* receiver = Object::FindActive(objectName);
  bool delivered = false;
  // The search goes on after a hit, so each component that has the action is called. The size is
  // read afresh each time round, as an action may add components.
  for (std::size_t i = 0; receiver && i < receiver->components().size(); ++i) {
    if (const auto call = Fields(*receiver->components()[i]).FindAction(action)) {
      Guarded([&] { call(argument); });
      delivered = true;
    }
  }
  return delivered;
}

void World::Enlist(Behaviour& behaviour) {
  for (std::size_t phase = 0; phase < _phases.size(); ++phase) {
    // The _listed bit keeps a behaviour from entering a phase twice when it is enlisted again
    // before RunPhase has dropped it.
    if (behaviour._skipped[phase] || behaviour._listed[phase]) continue;
    behaviour._listed.set(phase);
    _phases[phase].emplace_back(behaviour);
  }
}

// Behaviours enabled during a pass join its end, and those that no longer need it leave as it goes.
void World::RunPhase(Phase phase) {
  const auto index = static_cast<std::size_t>(phase);
  auto& list = _phases[index];
  std::size_t kept = 0;
  // Goes by index and rereads the size because a callback may enlist behaviours, and growing the
  // vector would invalidate iterators. Survivors are packed to the front: with A, B, C and B
  // disabled, A stays at 0, C moves to 1 and the list shrinks to 2. As kept never passes i, no
  // unread entry is overwritten.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Behaviour* behaviour = list[i].get();
    if (!behaviour) continue;
    // A behaviour that still owes its Start stays listed but is not run, except for Layout. One
    // enabled during Update is thus passed over there until a Start pass has dealt with it.
    const bool started = phase == Phase::Start || behaviour->_skipped[static_cast<std::size_t>(Phase::Start)];
    if (behaviour->isActiveAndEnabled() && (started || phase == Phase::Layout)) {
      Guarded([&] { behaviour->Run(phase); });
    }
    // Asked again because the callback may have disabled the behaviour or changed what it skips.
    if (behaviour->isActiveAndEnabled() && !behaviour->_skipped[index]) {
      list[kept++] = list[i];
    } else {
      // Clearing the bit lets Enlist add the behaviour again later.
      behaviour->_listed.reset(index);
    }
  }
  list.resize(kept);
}

template <class Notify>
void World::Broadcast(Notify notify) {
  // Gathered before the first call, so callbacks may change the tree. A component destroyed
  // meanwhile reads as null and is passed over. Only the object's activity is tested, so a
  // disabled behaviour on an active object is told too.
  std::vector<Ref<Component>> all;
  for (const auto& root : _roots) CollectComponents(*root, all);
  for (const auto& component : all) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (behaviour && behaviour->object().activeInHierarchy()) Guarded([&] { notify(*behaviour); });
  }
}

// Every component hears of its end before any is freed. Callbacks may doom more, add to a doomed tree, or
// save what lies below them by moving it out, as the holder of a pooled item does.
void World::DestroyDoomed() {
  if (_doomedObjects.empty() && _doomedComponents.empty()) return;
  for (bool settled = false; !settled;) {
    settled = true;
    const auto finish = [&](const Ref<Component>& component) {
      if (!component || component->_finished) return;
      settled = false;
      component->Finish();
    };
    // Walks copies, since Finish may doom more and grow the member lists. Newcomers are met in the
    // next round, and the rounds end when one finishes nothing.
    for (const auto& component : std::vector(_doomedComponents)) finish(component);
    for (const auto& tree : std::vector(_doomedObjects)) {
      std::vector<Ref<Component>> ending;
      if (tree) CollectComponents(*tree, ending);
      for (const auto& component : ending) {
        // Membership is tested again for each component, because an earlier callback may have
        // moved its object out of the doomed tree.
        if (component && component->object().IsChildOf(*tree)) finish(component);
      }
    }
  }
  _routines.Sweep();

  for (const auto& component : std::exchange(_doomedComponents, {})) {
    // A component doomed twice is erased at its first entry, and the second then reads as null.
    if (!component) continue;
    auto& all = component->object()._components;
    all.erase(std::ranges::find(all, component.get(), &std::unique_ptr<Component>::get));
  }
  for (const auto& object : std::exchange(_doomedObjects, {})) {
    if (object) object->Detach();
  }
}

}  // namespace engine
