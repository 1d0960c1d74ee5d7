#pragma once

#include "ui/dialogs/base_dialog.h"

namespace QRN2::DC {

class DCCollectMenu;
class DCCollectStory;

/// The collection: the list of months with finished pictures, or one picture with its passage.
class DCCollectDialog : public BaseDialog {
 public:
  /// Empty while the dialog does not exist.
  static inline engine::Ref<DCCollectDialog> instance;

  engine::Ref<DCCollectMenu> collectMenu;
  engine::Ref<DCCollectStory> collectStory;

  void ShowMenu();
  void ShowStory(int month, int index);
  void OnBackClick() override;

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;

  bool IsMenuShown() const;
};

}  // namespace QRN2::DC
