#pragma once

#include "level/howto/how_to_play_item.h"
#include "ui/dialogs/base_dialog.h"

namespace engine {
class Button;
class ListView;
}  // namespace engine

/// The instructions: pages to swipe through, over a row of dots.
class HowToPlayDialog : public BaseDialog {
 public:
  /// Turns one page towards that dot's.
  void OnDotClicked(int index);
  void OnBtnClick(int index);

  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Object* OnGetItemByIndex(int index);
  void ShowPoint(int index);
  void UpdateAllDots();
  void OnEndDrag();

  engine::Ref<engine::ListView> _listView;
  std::vector<engine::Ref<engine::Button>> _pointBtns;
  engine::AssetPtr<engine::Sprite> _hideSprite, _showSprite;
  std::vector<HowToPlayCore> _vaildCores;
  int _lastShowIndex = -1;
};
