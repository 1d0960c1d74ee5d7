#pragma once

#include "engine/ui/image.h"
#include "level/board/cell_items.h"

/// A cell of the board. It is hidden until a found word, a prop or a saved game shows its letter.
class LetterBox : public BaseFramework::MonoRecycleItem<LetterBox> {
 public:
  char letter() const { return _letter; }
  bool isBonus() const { return _isBonus; }
  /// True from the moment that its letter sets off towards it.
  bool isShow() const { return _isShow; }

  LetterBox& Letter(char letter);
  LetterBox& SetBonus(bool isBonus);
  LetterBox& PlayScaleAnimation();

  /// Each reveals the letter, unless it shows already: in its place, as a tile that flies in from a world
  /// position, or when a prop's spark has landed.
  void Show();
  void PlayShow(float delay, engine::Vec2 from, engine::Callback<> onComplete, bool useSound);
  void Hint(const PropFlight& flight) { RevealBy(*_hintEffectTemplate, flight); }
  void Stick(const PropFlight& flight) { RevealBy(*_stickEffectTemplate, flight); }

  void ChangeToGuideBg();
  void ChangeToNormalBg() { _image->set_sprite(_normalSprite); }
  void Shake();
  /// Shrinks away and goes back to its pool.
  void Hide();

  void OnRecycle() override;
  void Describe(engine::Fields& fields) override;

 private:
  void OnAttached() override { _image = object().GetComponent<engine::Image>(); }
  engine::Object& ShowFillBlock();
  void PopFillBlock();

  template <class Item>
  Item& TakeChild(const Item& original) {
    Item& item = BaseFramework::PoolHelper::Create(original);
    item.object().SetParent(&object());
    item.object().set_placement(original.object().placement());
    return item;
  }

  template <class Effect>
  void RevealBy(const Effect& original, const PropFlight& flight) {
    if (std::exchange(_isShow, true)) return;
    Effect& effect = TakeChild(original);
    effect.object().SetActive(false);
    _spark = effect.object();
    IFlyEffectExtension::Fly(&effect, flight.start, object().position(), flight.time, flight.delay,
                             {this, &LetterBox::PopFillBlock});
  }

  engine::Ref<LetterCross> _crossTemplate;
  engine::Ref<FillBlock> _fillBlockTemplate;
  engine::Ref<HintEffect> _hintEffectTemplate;
  engine::Ref<StickEffect> _stickEffectTemplate;
  engine::AssetPtr<engine::Sprite> _normalSprite, _guideSprite;

  char _letter = 0;
  bool _isBonus = false, _isShow = false;
  engine::Ref<engine::Image> _image;
  engine::Ref<LetterCross> _letterCross;
  engine::Ref<FillBlock> _fillBlock;
  engine::Ref<engine::Object> _spark;
  engine::Tween _sequence;
};
