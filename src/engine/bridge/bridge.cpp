/*
 * Keeps the registered classes in one map under one lock. Lookups copy the handle out, so a call
 * on a class runs without the lock and may itself look up or register classes.
 */
#include "engine/bridge/bridge.h"

#include <map>
#include <mutex>

namespace engine::bridge {
namespace {

std::mutex mutex;
std::map<std::string, Object, std::less<>> classes;

}  // namespace

Object FindClass(std::string_view name) {
  std::scoped_lock lock(mutex);
  const auto found = classes.find(name);
  return found == classes.end() ? Object() : found->second;
}

Object Class(std::string_view name) {
  Object found = FindClass(name);
  if (!found) throw Error("no class " + std::string(name));
  return found;
}

Object CurrentActivity() { return Class(kPlayerClass).Get("currentActivity"); }

void RunOnUiThread(std::function<void()> action) {
  CurrentActivity().Call("runOnUiThread", Definition("java.lang.Runnable").Method("run", std::move(action)));
}

void OpenUrl(std::string_view url) { Class(kPlayerClass).Call("openUrl", url); }

void Register(Object definition) {
  std::scoped_lock lock(mutex);
  // After the swap `definition` holds the class that was replaced. As a parameter it outlives the
  // lock, so that class is not freed under it.
  std::swap(classes[definition.className()], definition);
}

void UnregisterAll() {
  decltype(classes) dropped;  // Freed after the lock, since a class's state may be anything.
  std::scoped_lock lock(mutex);
  dropped.swap(classes);
}

}  // namespace engine::bridge
