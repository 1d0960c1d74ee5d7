#pragma once

#include "ui/messages/move_view.h"

namespace QRN2::DC {

/// The challenge's top bar: back, settings and, over the menu, the collection.
class DCTopMenu : public engine::Behaviour {
 public:
  engine::Ref<MoveView> moveView;
  engine::Ref<engine::Object> storyBtn;

  /// Each brings the bar in, after taking it out of sight to make the change.
  void ShowStoryBtn() { SwitchStoryBtn(true); }
  void HideStoryBtn() { SwitchStoryBtn(false); }
  void MoveIn() { moveView->PlayIn(); }
  void MoveOut() { moveView->PlayOut(); }

  void OnStoryBtnClick();
  /// From the quiz to the menu, and from the menu home.
  void OnBackBtnClick();
  void OnSettingBtnClick();

  void Describe(engine::Fields& fields) override;

 private:
  void SwitchStoryBtn(bool shown);
};

}  // namespace QRN2::DC
