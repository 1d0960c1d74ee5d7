#pragma once

#include <string>
#include <vector>

#include "ui/dialogs/base_dialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// Asks the player to accept the terms and the privacy policy, which the links in its text open.
class UserAgreementDialog : public BaseDialog {
 public:
  static constexpr char kName[] = "UserAgreement";

  /// Written "id=url" in templates. An address that begins with "/" is on the game's server.
  struct UrlInfo {
    std::string id, url;
  };

  engine::Ref<engine::Text> tmpUgui;
  engine::Ref<engine::Button> buttonAccept;
  std::vector<UrlInfo> urlInfos;

  bool isAgreed = false;
  /// Raised once.
  engine::Signal<> onAgree;

  engine::Routine WaitForAgree();

  void OnPointerClick(const engine::PointerEvent& event) override;
  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void OnAccept();
};
