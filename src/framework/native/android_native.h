#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/bridge/bridge.h"

/// The game's calls to the helper classes on the phone's side. Their errors reach the caller as
/// `engine::bridge::Error`.
namespace BaseFramework::AndroidNative {

inline engine::bridge::Object currentActivity() { return engine::bridge::CurrentActivity(); }

/// A "java.util.HashMap" of the (text, text) pairs of `dict`, put in its order.
template <class Pairs>
engine::bridge::Object ConvertDictToHashMap(const Pairs& dict) {
  engine::bridge::Object map = engine::bridge::New("java.util.HashMap");
  for (const auto& [key, value] : dict) map.Call("put", key, value);
  return map;
}

/// Null for a missing dictionary.
template <class Pairs>
engine::bridge::Object ConvertDictToHashMap(const std::optional<Pairs>& dict) {
  return dict ? ConvertDictToHashMap(*dict) : nullptr;
}

namespace AssetBundleUtil {

/// The bytes of a file that ships with the game; nothing when there is no such file.
std::optional<engine::bridge::Bytes> ReadAllBytes(std::string_view name);

}  // namespace AssetBundleUtil

/// The device's own country and language. It always has them, so the defaults are not passed on.
namespace Local {

std::string GetCountry(std::string_view defaultCountry = "us");
std::string GetLanguage(std::string_view defaultLanguage = "en");

}  // namespace Local

namespace Notification {

void Init(std::string_view activityClassName);
/// First due `addDay` days from today at `hour`:`minute` local time, then every `intervalDay` days. Titles
/// and messages may each hold several entries separated by "|", which are shown in turn.
void Set(std::string_view titles, std::string_view messages, int addDay, int intervalDay, int hour,
         int minute, int type, std::string_view loopKey, int loopIndex);
void Set(std::int64_t triggerAtMillis, std::int64_t intervalMillis, int type, std::string_view title,
         std::string_view text, std::string_view loopKey, int loopIndex);
void Clean();

}  // namespace Notification

namespace Quit {

void KillProcess();

}  // namespace Quit
}  // namespace BaseFramework::AndroidNative
