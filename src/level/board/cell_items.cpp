/*
 * Sets and animates a tile's letter, and stops its tweens before the pool takes it back.
 */
#include "level/board/cell_items.h"

#include "level/motions.h"

void FillBlock::Letter(char letter) {
  _letter = letter;
  _text->SetText({&letter, 1});
}

void FillBlock::PlayScaleAnimation() { Motions::PopIn(object()); }

void FillBlock::OnRecycle() {
  engine::tween::KillAll(object());
  MonoRecycleItem::OnRecycle();
}
