/*
 * Animates a letter tile and keeps it tied to a resting scale and tilt. The animations go through
 * `Run`, which allows one tween at a time and has `Rest` restore the pose when that tween is
 * killed. Selection changes the sprite and scale directly, outside `Run`.
 */
#include "level/wheel/letter_block.h"

#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "level/motions.h"

using namespace engine;

namespace {

constexpr float kShakeSeconds = 0.5f, kShakeDegrees = 20;
constexpr int kShakeVibrato = 20;
constexpr float kJellyScale = 1.1f, kJellySettleSeconds = 0.15f, kJellySwingSeconds = 0.1f;
constexpr float kWhirlSeconds = 1, kWhirlDegrees = 1080;

}  // namespace

void LetterBlock::set_isSelected(bool selected) {
  // Has to come first: killing a tween calls `Rest`, which would undo the selected scale if it ran
  // after the lines below.
  if (selected) StopAllTweener();
  _isSelected = selected;
  _image->set_sprite(selected ? _selectedSprite : _normalSprite);
  object().set_localScale(_originScale * (selected ? selectScale : 1));
}

LetterBlock& LetterBlock::Letter(char letter) {
  _letter = letter;
  // The length is given because a single char has no terminating null.
  _text->SetText({&letter, 1});
  return *this;
}

LetterBlock& LetterBlock::RandomAngle(float range) {
  _originRotation = Random::Range(-range, range);
  Rest();
  return *this;
}

LetterBlock& LetterBlock::LocalScale(float scale) {
  _originScale = scale;
  Rest();
  return *this;
}

void LetterBlock::PlayShowAnimation() { Run(Motions::PopIn(object())); }

void LetterBlock::Shake() {
  Run(tween::ShakeRotation(object(), kShakeSeconds, kShakeDegrees, kShakeVibrato));
}

// The first step brings the tile to its resting scale from whatever scale it has. The factors are
// relative: at a resting scale of 0.8 the peak is 0.88.
void LetterBlock::Jelly() {
  const auto scale = [this](float factor, float seconds) {
    return tween::Scale(object(), _originScale * factor, seconds).SetEase(Ease::Linear);
  };
  Run(Sequence(this)
          .Append(scale(1, kJellySettleSeconds))
          .Append(scale(kJellyScale, kJellySwingSeconds))
          .Append(scale(1, kJellySwingSeconds)));
}

Tween LetterBlock::Whirl(Vec2 center, Vec2 localPosition) {
  Run(Sequence(this)
          .Append(tween::Move(object(), center, kWhirlSeconds / 2))
          .Append(tween::LocalMove(object(), localPosition, kWhirlSeconds / 2))
          .Insert(0, tween::Rotate(object(), kWhirlDegrees + _originRotation, kWhirlSeconds)
                         .SetEase(Ease::InOutQuad))
          .SetEase(Ease::OutQuad));
  return _tween;
}

void LetterBlock::Hide() { Run(Motions::PopOut(object()).OnComplete({this, &LetterBlock::Dispose})); }

void LetterBlock::Run(Tween tween) {
  // The old tween is killed before `_tween` is overwritten, as its handle would be lost otherwise.
  StopAllTweener();
  _tween = tween.OnKill({this, &LetterBlock::Rest});
}

void LetterBlock::Rest() {
  object().set_localScale(_originScale);
  object().set_localRotation(_originRotation);
}

void LetterBlock::OnRecycle() {
  // Clears the tween and the selection before the base class takes the tile back, so that its next
  // user does not inherit them.
  StopAllTweener();
  set_isSelected(false);
  MonoRecycleItem::OnRecycle();
}

void LetterBlock::Describe(Fields& fields) {
  fields("text", _text)("image", _image)("selectScale", selectScale);
  fields("normalSprite", _normalSprite)("selectedSprite", _selectedSprite);
}
