#pragma once

#include "engine/scene/behaviour.h"

/// Base of the carousel's items.
class AbsStoryChipItem : public engine::Behaviour {
 public:
  /// What the carousel scales by its distance from the middle.
  engine::Ref<engine::Object> contentTransform;

  void Describe(engine::Fields& fields) override { fields("contentTransform", contentTransform); }
};
