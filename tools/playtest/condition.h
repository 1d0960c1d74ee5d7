#pragma once

#include <functional>
#include <string>

#include "playtest/words.h"

namespace playtest {

/// What `expect` and `until` ask of the game; tests/scenarios/README.md lists the forms.
struct Condition {
  std::function<bool()> holds;
  /// What there is instead, for a failure's message.
  std::function<std::string()> found;

  static Condition Read(Words& words);
};

}  // namespace playtest
