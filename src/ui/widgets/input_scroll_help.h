#pragma once

#include "engine/scene/behaviour.h"

enum class SlideVector { nullVector, up, down, left, right };

/// Notices quick swipes anywhere on the screen, for paging. A drag is judged every `offsetTime` seconds, and
/// counts when it has gone `SlidingDistance` pixels along one axis since it was last judged.
class InputScrollHelp : public engine::Behaviour {
 public:
  float offsetTime = 0.1f;
  float SlidingDistance = 80;

  /// Null when the scene has none.
  static InputScrollHelp* GetInstance() { return _instance.get(); }

  /// Each action brings in the page on its side, so a finger moving left runs `right`. Turns input off.
  void SetLeftAndRightAction(engine::Callback<> left, engine::Callback<> right);
  bool UseInput() const { return _useInput; }
  void set_UseInput(bool use) { _useInput = use; }
  SlideVector CurrentVector() const { return _currentVector; }

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void Update() override;
  void Judge(engine::Vec2 travel);

  static inline engine::Ref<InputScrollHelp> _instance;

  engine::Vec2 _touchFirst{0};
  SlideVector _currentVector = SlideVector::nullVector;
  float _timer = 0;
  engine::Callback<> _toLeft, _toRight;
  bool _useInput = false;
};
