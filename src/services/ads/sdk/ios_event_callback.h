#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "services/ads/sdk/listeners.h"

namespace ADSDKv3 {

/// Where the iOS SDK sends its messages: one receiver to a placement, and one for the start and the events.
/// Each `Get` makes its receiver if need be and answers with the name to send to. Messages reach the
/// listeners through the looper.
class IOSEventCallback : public engine::Behaviour {
 public:
  static constexpr std::string_view TAG = "IOSEventCallback";

  static std::string GetAdListenerNotifyName(const std::string& placementId,
                                             std::shared_ptr<Common::IADListener> listener);
  static std::string GetInitListenerNotifyName(std::shared_ptr<Common::IInitListener> listener);
  static std::string GetEventListenerNotifyName();
  static void RemoveAdListener(const std::string& placementId);

  void Describe(engine::Fields& fields) override;

 private:
  static IOSEventCallback& Receiver(const std::string& suffix);

  template <void (Common::IADListener::*notify)(const std::string&)>
  void Forward(const std::string& platform);
  void OnRewardedVideoCompleted(const std::string& platform);
  void OnError(const std::string& json);
  void OnInitSuccess();
  /// "code:message".
  void OnInitError(const std::string& text);
  void SendEvent(const std::string& json);

  std::string _placementId;
  std::shared_ptr<Common::IInitListener> _initListener;
  std::shared_ptr<Common::IADListener> _iadListener;
};

}  // namespace ADSDKv3
