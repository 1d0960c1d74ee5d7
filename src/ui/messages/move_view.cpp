/*
 * Both slides share one tween, so starting either, or placing the view directly, ends the one
 * before. `status` follows the tween's callbacks rather than the calls: it changes when the tween
 * reports its start and again on arrival.
 */
#include "ui/messages/move_view.h"

#include "engine/tween/tweens.h"

using namespace engine;

void MoveView::Describe(Fields& fields) {
  fields("moveOffset", moveOffset)("moveTime", moveTime)("delay", delay);
}

void MoveView::PlayIn(Callback<> finish, float customDelay) { Slide(true, std::move(finish), customDelay); }

void MoveView::PlayOut(Callback<> finish, float customDelay) {
  // Without the token the call is dropped whole: the view does not move and `finish` is not
  // called.
  if (_hasToken) Slide(false, std::move(finish), customDelay);
}

void MoveView::SetPositioin(bool atIn) {
  _tween.Kill();
  object().set_anchoredPosition(Place(atIn));
  status = atIn ? Status::In : Status::Out;
}

void MoveView::Slide(bool toIn, Callback<> finish, float customDelay) {
  const auto arrive = [this, toIn, finish] {
    // `finish` runs first, so it still reads Inning or Outting from `status`.
    finish();
    status = toIn ? Status::In : Status::Out;
  };
  _tween.Kill();
  _tween = tween::AnchorPos(object(), Place(toIn), moveTime)
               .SetEase(toIn ? Ease::OutQuad : Ease::InQuad)
               .SetDelay(customDelay != 0 ? customDelay : delay)
               .OnStart({this, [this, toIn] { status = toIn ? Status::Inning : Status::Outting; }})
               .OnComplete({this, arrive});
}
