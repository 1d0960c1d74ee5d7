#pragma once

#include "engine/text/text.h"

namespace QRN2::DC {

/// Counts a question's seconds down; the last three are red, and tick.
class DCQuizTimePanel : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> timeText;

  bool isTimeDowning() const { return _isTimeDowning; }

  void ShowTime(double seconds);
  /// Does nothing while a countdown runs.
  void StartTimeDown(engine::Callback<> onFinish, float time);
  /// The seconds that were left: 0 when no countdown ran, and 0 or less when it had just run out.
  float PauseTimeDown();

  void Describe(engine::Fields& fields) override;

 private:
  void OnAttached() override { _normalColor = timeText->color(); }

  engine::Routine CountDown(engine::Callback<> onFinish);
  double left() const;

  engine::Color _normalColor;
  float _time = 0;
  double _startTime = 0;
  bool _isTimeDowning = false;
  engine::RoutineHandle _routine;
};

}  // namespace QRN2::DC
