#pragma once

#include <vector>

#include "challenge/menu/dc_story_pic_item.h"
#include "core/common_status.h"

namespace QRN2::DC {

struct DCBean;

/// A month's page: its title, today's date, its four pictures, and what the player can do next.
class DCMenuPanel : public engine::Behaviour {
 public:
  std::vector<engine::Ref<DCStoryPicItem>> picItems;
  engine::Ref<engine::Text> firstTitle, secondTitle, monthText, dayText;
  engine::Ref<engine::Object> playBtn, continueBtn, comeBackNote;

  /// `Enable` from the moment it starts moving in.
  CommonStatus status = CommonStatus::Disable;

  void Init(const DCBean& dcBean);
  void MoveIn(engine::Callback<> onComplete = {});
  void MoveOut(engine::Callback<> onComplete = {});

  void ShowPlayBtn(bool useAnimation);
  void ShowContinueBtn() { ShowOnly(continueBtn.get()); }
  void ShowComeBackText() { ShowOnly(comeBackNote.get()); }
  void HideAllButton() { ShowOnly(nullptr); }

  /// Each runs the pictures' routines of the same name, one after another.
  void CheckStatus(engine::Callback<> onComplete);
  void ClearingLastMonthStar(engine::Callback<> onComplete);
  void ClearingStar(int story, int starCount, engine::Callback<> action);

  void OnPlayClick();
  void OnContinueClick();

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;

  void ShowOnly(const engine::Object* shown);
  engine::Routine ForEachPicture(engine::Routine (DCStoryPicItem::*step)(), engine::Callback<> onComplete);
};

}  // namespace QRN2::DC
