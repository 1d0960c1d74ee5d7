#pragma once

#include <functional>
#include <iterator>

#include "engine/base/random.h"

/// One of `choices`, each as likely as its weight; the first when none has any, and null when there are none.
template <class Choices, class Weight>
auto DrawByWeight(const Choices& choices, Weight weight) -> decltype(&*std::begin(choices)) {
  if (std::empty(choices)) return nullptr;
  int total = 0;
  for (const auto& choice : choices) total += std::invoke(weight, choice);
  int draw = engine::Random::Range(0, total);
  for (const auto& choice : choices) {
    draw -= std::invoke(weight, choice);
    if (draw < 0) return &choice;
  }
  return &*std::begin(choices);
}
