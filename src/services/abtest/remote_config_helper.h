#pragma once

#include <string>

#include "engine/net/http.h"
#include "framework/mono_singleton.h"

namespace ABTest {

enum class RemoteConfigStatus { NONE, LOADING, FINISH };

/// Makes one request, across scene loads, and then destroys itself.
class RemoteConfigHelper : public BaseFramework::MonoSingleton<RemoteConfigHelper> {
 public:
  using Action = engine::Callback<const std::string&>;

  /// `successAction` gets the body, `failedAction` the error. Ignored after the first call.
  void Fetch(std::string url, engine::HttpHeaders header, Action successAction, Action failedAction);

  RemoteConfigStatus status() const { return _status; }

 private:
  void OnSingletonInit() override;
  engine::Routine Request(engine::HttpRequest what, Action successAction, Action failedAction);

  RemoteConfigStatus _status = RemoteConfigStatus::NONE;
};

}  // namespace ABTest
