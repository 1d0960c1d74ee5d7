#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

/// Slides a panel between its authored place, which is `Out`, and that place plus `moveOffset`, which is
/// `In`. A new slide replaces the running one, whose `finish` is then never called.
class MoveView : public engine::Behaviour {
 public:
  enum class Status { In, Out, Inning, Outting };

  engine::Vec2 moveOffset{0};
  float moveTime = 0.3f;
  float delay = 0;
  Status status = Status::Out;

  /// While false, `PlayOut` is refused.
  bool hasToken() const { return _hasToken; }
  void set_hasToken(bool hasToken) { _hasToken = hasToken; }
  engine::Object& rectTransform() const { return object(); }

  /// A `customDelay` other than 0 replaces `delay`.
  void PlayIn(engine::Callback<> finish = {}, float customDelay = 0);
  void PlayOut(engine::Callback<> finish = {}, float customDelay = 0);
  void SetPositioin(bool atIn);

  void Describe(engine::Fields& fields) override;

 protected:
  void OnAttached() override { _originalPosition = object().anchoredPosition(); }

 private:
  engine::Vec2 Place(bool atIn) const { return atIn ? _originalPosition + moveOffset : _originalPosition; }
  void Slide(bool toIn, engine::Callback<> finish, float customDelay);

  bool _hasToken = true;
  engine::Vec2 _originalPosition{0};
  engine::Tween _tween;
};
