#pragma once

#include "engine/scene/behaviour.h"

/// The mask of the home screen's tutorial, which lifts first the story entry and then the level button out of
/// the dark. A tap anywhere moves it on.
class HomeGuide : public engine::Behaviour {
 public:
  engine::Ref<engine::Object> storyEntry, levelEntry;
  /// The note and the glow of each step.
  engine::Ref<engine::Object> storyBg, lvBg;

  void Begin();
  void ClickMask();

  void Describe(engine::Fields& fields) override;

 private:
  void Lift(engine::Object& entry, engine::Object& note, std::string_view label);
  void PutBack();

  engine::Ref<engine::Object> _lifted, _liftedFrom, _note;
};
