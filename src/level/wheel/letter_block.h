#pragma once

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/pools/pool_helper.h"

/// A tile of the wheel. Whatever it is made to do, it comes back to its resting scale and tilt.
class LetterBlock : public BaseFramework::MonoRecycleItem<LetterBlock> {
 public:
  float selectScale = 1.1f;

  char letter() const { return _letter; }
  bool isSelected() const { return _isSelected; }
  void set_isSelected(bool selected);

  LetterBlock& Letter(char letter);
  /// Sets the resting tilt, to at most `range` degrees either way, and the resting scale.
  LetterBlock& RandomAngle(float range);
  LetterBlock& LocalScale(float scale);

  void PlayShowAnimation();
  void Shake();
  void Jelly();
  /// Whirls through the world position `center` to a new place.
  engine::Tween Whirl(engine::Vec2 center, engine::Vec2 localPosition);
  /// Shrinks away and goes back to its pool.
  void Hide();
  void StopAllTweener() { _tween.Kill(); }

  void OnRecycle() override;
  void Describe(engine::Fields& fields) override;

 private:
  /// Makes `tween` the one that runs.
  void Run(engine::Tween tween);
  void Rest();

  engine::Ref<engine::Text> _text;
  engine::Ref<engine::Image> _image;
  engine::AssetPtr<engine::Sprite> _normalSprite, _selectedSprite;

  char _letter = 0;
  bool _isSelected = false;
  float _originScale = 1, _originRotation = 0;
  engine::Tween _tween;
};
