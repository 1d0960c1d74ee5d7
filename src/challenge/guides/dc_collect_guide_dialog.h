#pragma once

#include "ui/dialogs/base_dialog.h"

class AngelAni;

namespace QRN2::DC {

class DCStoryPicItem;

/// After a player's first stars: shows the picture that they went into, and then the way back to the levels.
class DCCollectGuideDialog : public BaseDialog {
 public:
  engine::Ref<engine::Object> step1, step2, tapArea;
  engine::Ref<AngelAni> angel;

  void Init(DCStoryPicItem& picObj, engine::Object& continueObj);
  void OnBackClick() override;
  void Close() override;

  void Describe(engine::Fields& fields) override;

 private:
  void PopIn(engine::Object& step);
  void ShowStep2();

  engine::Ref<DCStoryPicItem> _picObj;
  engine::Ref<engine::Object> _continueObj;
};

}  // namespace QRN2::DC
