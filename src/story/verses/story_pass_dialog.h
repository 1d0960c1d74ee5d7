#pragma once

#include "ui/dialogs/base_dialog.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class StoryGift;

/// A story's reward as a dialog of its own. The game pays under the verses instead, and does not open it.
class StoryPassDialog : public BaseDialog {
 public:
  engine::Ref<engine::Text> storyNameText;
  engine::Ref<engine::Image> closedGiftImg;
  engine::Ref<StoryGift> gift;
  engine::Ref<engine::Object> effectObj;
  engine::Ref<engine::Button> claimBtn;

  void Init();
  /// The gift flies in from that world position and opens.
  void Init(engine::Vec2 giftStartPos);
  void OnClaimClick();

  void Describe(engine::Fields& fields) override;

 private:
  engine::Routine Present(engine::Vec2 giftStartPos);

  int _coinCount = 0;
  int _storyIndex = 0;
};
