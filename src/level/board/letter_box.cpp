/*
 * Takes a cell through one life: given a letter, revealed once, then recycled. Show, PlayShow and
 * the prop flights each set _isShow as they begin, so the first wins and later ones do nothing.
 * All put up the letter with ShowFillBlock, which swaps the cross for a pooled tile. As cells are
 * used again, OnRecycle has to leave no child, flag or scale behind.
 */
#include "level/board/letter_box.h"

#include "core/const/asset_bundle.h"
#include "core/const/screens.h"
#include "framework/extensions/object_extension.h"
#include "level/motions.h"
#include "ui/audio/sound_manager.h"

using namespace engine;
using namespace BaseFramework;

namespace {

constexpr Vec2 kFillBlockPlace{0, 5};
constexpr int kFlyingOrder = 2;
constexpr float kFlySeconds = 0.3f, kFlyStartScale = 0.1f;
constexpr float kSwellScale = 1.2f, kSwellSeconds = 6.f / 35, kSettleSeconds = 1.f / 35;

template <class Item>
void Release(Ref<Item>& item) {
  // The member is emptied before Dispose runs, so the item is given back once.
  if (item) std::exchange(item, nullptr)->Dispose();
}

}  // namespace

LetterBox& LetterBox::Letter(char letter) {
  _letter = letter;
  return *this;
}

LetterBox& LetterBox::SetBonus(bool isBonus) {
  _isBonus = isBonus;
  if (isBonus) {
    _letterCross = TakeChild(*_crossTemplate);
    _letterCross->object().SetActive(true);
  }
  return *this;
}

LetterBox& LetterBox::PlayScaleAnimation() {
  Motions::PopIn(object());
  return *this;
}

void LetterBox::Show() {
  if (!std::exchange(_isShow, true)) PopFillBlock();
}

Object& LetterBox::ShowFillBlock() {
  Release(_letterCross);
  _fillBlock = TakeChild(*_fillBlockTemplate);
  _fillBlock->Letter(_letter);
  _fillBlock->object().set_anchoredPosition(kFillBlockPlace);
  _fillBlock->object().SetActive(true);
  return _fillBlock->object();
}

void LetterBox::PopFillBlock() {
  ChangeToNormalBg();
  ShowFillBlock();
  _fillBlock->PlayScaleAnimation();
  // A spark is set just when a prop brought the letter. Letting go of it here keeps OnRecycle from
  // destroying it after it has landed.
  if (std::exchange(_spark, nullptr)) _fillBlock->Sparkle();
}

void LetterBox::PlayShow(float delay, Vec2 from, Callback<> onComplete, bool useSound) {
  // A cell that shows already returns without calling onComplete.
  if (std::exchange(_isShow, true)) return;
  Object& tile = ShowFillBlock();
  ComponentExtension::ChangeCanvasSorting(object(), Const::Canvas::Layer::GUIDE, kFlyingOrder);
  // Has to follow ShowFillBlock, which puts the tile in its final place; the flight starts here
  // and ends there.
  tile.set_position(from);
  tile.set_localScale(kFlyStartScale);

  const auto settle = [this, useSound] {
    if (useSound) SoundManager::instance().Play(Const::AssetBundle::Name::SOUND_GAME_BLOCK_IN);
  };
  const auto finish = [this, onComplete] {
    ChangeToNormalBg();
    ComponentExtension::ChangeCanvasUnsorting(object());
    onComplete();
  };
  // After the delay the tile flies and grows for 0.3 seconds, swells for 6/35 and settles for
  // 1/35, 0.5 seconds in all. The sound comes at the peak of the swell.
  Sequence(&tile)
      .AppendInterval(delay)
      .Append(tween::AnchorPos(tile, kFillBlockPlace, kFlySeconds))
      .Join(tween::Scale(tile, 1, kFlySeconds))
      .AppendCallback({_fillBlock.get(), &FillBlock::Sparkle})
      .Append(tween::Scale(tile, kSwellScale, kSwellSeconds))
      .AppendCallback({this, settle})
      .Append(tween::Scale(tile, 1, kSettleSeconds))
      .OnComplete({this, finish});
}

void LetterBox::ChangeToGuideBg() {
  if (!_isShow) _image->set_sprite(_guideSprite);
}

void LetterBox::Shake() {
  // Ends a wobble still running, so that two do not move the cell at once.
  _sequence.Kill();
  _sequence = Motions::Wobble(object());
}

void LetterBox::Hide() {
  tween::KillAll(object());
  Motions::PopOut(object()).OnComplete({this, &LetterBox::Dispose});
}

void LetterBox::OnRecycle() {
  // A spark still on its way would otherwise land in the cell's next life.
  if (_spark) std::exchange(_spark, nullptr)->Destroy();
  Release(_letterCross);
  Release(_fillBlock);
  _isBonus = _isShow = false;
  ChangeToNormalBg();
  ComponentExtension::ChangeCanvasUnsorting(object());
  // Undoes the shrinking of Hide, or the next life would start too small.
  object().set_localScale(1);
  MonoRecycleItem::OnRecycle();
}

void LetterBox::Describe(Fields& fields) {
  fields("cross", _crossTemplate)("fillBlock", _fillBlockTemplate);
  fields("hintEffect", _hintEffectTemplate)("stickEffect", _stickEffectTemplate);
  fields("normalSprite", _normalSprite)("guideSprite", _guideSprite);
}
