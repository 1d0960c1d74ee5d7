#pragma once

#include "ui/dialogs/base_dialog.h"

namespace engine {
class Text;
}

/// Explains the free coins for a video, and starts it. `StatusManager::freeCoinVideoFrom` says who asks.
class FreeCoinNoteDialog : public BaseDialog {
 public:
  /// Opens it for a player who has left the shop empty-handed, if a video is ready.
  static void OfferAfterShop();

  void OnGoClick();

  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Shows the coins that a video has earned. They are put aside at once, and fly to the bar however it closes.
class FreeCoinDoneDialog : public BaseDialog {
 public:
  engine::Ref<engine::Text> coinCountText;
  engine::Ref<engine::Object> coinFlyStart;

  void Claim() { Close(); }

  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override;
  void Pay();
};
