/*
 * Gathers the start-up choices in one object, filled through chained setters and read through
 * getters. The constructor demands the app key and version; the rest starts with the load strategy
 * Local, flags off, listeners null and texts empty. A load strategy is a small value compared by
 * content, with three named constants that can be looked up by their text or turned into a bit.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/ads/sdk/listeners.h"

namespace ADSDKv3 {

/// Which ad configuration the SDK runs on: the one it has, the server's, or the first and then the second.
struct LoadStrategy {
  // Zero belongs to none of the named strategies. ToFlag needs a code of at least 1, since 0 would
  // shift by -1.
  int Code = 0;
  std::string_view Msg;

  // Only declared here, because the type is incomplete inside its own body; the values follow
  // below it.
  static const LoadStrategy LocalThenOnline, Local, OnLine;

  // Matches the whole text, case included: "load_first" gives Local, while an empty or unknown
  // text gives no value.
  static std::optional<LoadStrategy> fromStr(std::string_view text) {
    for (const LoadStrategy& each : {LocalThenOnline, Local, OnLine}) {
      if (each.Msg == text) return each;
    }
    return {};
  }

  // Codes 1, 2 and 3 give 1, 2 and 4, so each named strategy has a bit of its own.
  int ToFlag() const { return 1 << (Code - 1); }
  bool operator==(const LoadStrategy&) const = default;
};

inline constexpr LoadStrategy LoadStrategy::LocalThenOnline{1, "update_first"};
inline constexpr LoadStrategy LoadStrategy::Local{2, "load_first"};
inline constexpr LoadStrategy LoadStrategy::OnLine{3, "remote_first"};

/// What the SDK is started with. The setters chain.
class VornikAdSettings {
 public:
  using EventListener = std::shared_ptr<Common::IEventListener>;
  using InitListener = std::shared_ptr<Common::IInitListener>;

  VornikAdSettings(std::string_view appKey, std::string_view appVersion)
      : _appKey(appKey), _appVersion(appVersion) {}

  VornikAdSettings& SetAbTestGroup(std::string group) { return Set(_abTestGroup, group); }
  VornikAdSettings& SetLoadStrategy(LoadStrategy strategy) { return Set(_loadStrategy, strategy); }
  VornikAdSettings& SetOnline(bool online) { return Set(_isOnline, online); }
  VornikAdSettings& SetUseV3(bool useV3) { return Set(_isUseV3, useV3); }
  VornikAdSettings& SetRelease(bool release) { return Set(_isRelease, release); }
  VornikAdSettings& SetEventListener(EventListener listener) { return Set(_eventListener, listener); }
  VornikAdSettings& SetInitListener(InitListener listener) { return Set(_initListener, listener); }
  VornikAdSettings& SetProductionId(std::string id) { return Set(_productionId, id); }
  VornikAdSettings& SetLocalConfigOnly(bool localOnly) { return Set(_localConfigOnly, localOnly); }

  const std::string& GetAppKey() const { return _appKey; }
  const std::string& GetAbTestGroup() const { return _abTestGroup; }
  LoadStrategy GetLoadStrategy() const { return _loadStrategy; }
  bool IsOnline() const { return _isOnline; }
  bool IsUseV3() const { return _isUseV3; }
  bool IsRelease() const { return _isRelease; }
  const EventListener& GetEventListener() const { return _eventListener; }
  const InitListener& GetInitListener() const { return _initListener; }
  const std::string& GetProductionId() const { return _productionId; }
  bool IsLocalConfigOnly() const { return _localConfigOnly; }

 private:
  // Moves from the setter's by-value parameter, so the caller's own object stays intact. T is
  // deduced from both arguments, so field and parameter must have exactly the same type.
  template <class T>
  VornikAdSettings& Set(T& field, T& value) {
    field = std::move(value);
    return *this;
  }

  std::string _appKey, _appVersion, _abTestGroup;
  LoadStrategy _loadStrategy = LoadStrategy::Local;
  bool _isOnline = false, _isUseV3 = false, _isRelease = false;
  EventListener _eventListener;
  InitListener _initListener;
  std::string _productionId;
  bool _localConfigOnly = false;
};

}  // namespace ADSDKv3
