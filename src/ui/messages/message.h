#pragma once

#include "engine/scene/behaviour.h"

/// A notice that waits in a queue for its turn.
class Message : public engine::Behaviour {
 public:
  virtual void Show(float duration, engine::Callback<> onComplete) = 0;
};
