#pragma once

#include "engine/input/event_system.h"
#include "engine/scene/behaviour.h"

/// In the first stories, points a hand at its play button when the player has left that alone for a while.
class PlayButtonGuide : public engine::Behaviour, public engine::PointerHandler {
 public:
  engine::Ref<engine::Object> handImage;

  void OnPointerDown(const engine::PointerEvent&) override { _task.Stop(); }
  void Describe(engine::Fields& fields) override { fields("handImage", handImage); }

 private:
  void OnEnable() override;
  void OnDisable() override { _task.Stop(); }
  void ShowHand();

  engine::RoutineHandle _task;
};
