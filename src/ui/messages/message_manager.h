#pragma once

#include <string>
#include <string_view>

#include "framework/mono_singleton.h"

class CenterMessageItem;
class TopMessageItem;

/// Tells the player something briefly, in a toast or a banner. A new notice replaces the last of its kind.
class MessageManager : public BaseFramework::MonoSingleton<MessageManager> {
 public:
  static constexpr float kUsualSeconds = 1.5f;

  engine::Ref<engine::Object> fitPanel;
  /// The built-in templates of the two notices.
  std::string centerMessageName, topMessageName;

  void ShowCenterMessage(std::string_view message, float duration = kUsualSeconds);
  void HideCenter();
  void ShowTopMessage(std::string_view message, float duration = kUsualSeconds);
  void HideTop();

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<CenterMessageItem> _centerMessageItem;
  engine::Ref<TopMessageItem> _topMessageItem;
};
