#pragma once

#include <functional>
#include <string_view>

#include "engine/bridge/definition.h"
#include "engine/bridge/object.h"

/// How the game reaches the phone's side: classes found by name, which the host registers. Safe from any
/// thread.
namespace engine::bridge {

/// The class whose static field "currentActivity" is the activity that the game runs in.
inline constexpr std::string_view kPlayerClass = "com.vellumark.player.Player";
/// That activity's class name. It has "runOnUiThread", "getApplication", "getApplicationContext" and
/// "getPackageName".
inline constexpr std::string_view kPlayerActivity = "PlayerActivity";

/// A class's static side. Throws `Error` when there is no such class.
Object Class(std::string_view name);
/// The same, but null when there is none.
Object FindClass(std::string_view name);

template <class... Args>
Object New(std::string_view className, Args&&... args) {
  return Class(className).Call<Object>(kConstructor, std::forward<Args>(args)...);
}

Object CurrentActivity();
/// Posts `action` to the host's UI thread, which is not the game's main thread, and returns at once.
void RunOnUiThread(std::function<void()> action);
/// Hands an address to the device's browser, mail program or store.
void OpenUrl(std::string_view url);

/// Makes a class known by its name, in place of any other of that name.
void Register(Object definition);
void UnregisterAll();

}  // namespace engine::bridge
