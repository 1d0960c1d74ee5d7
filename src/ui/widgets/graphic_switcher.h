#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

/// Shows one of two sets of objects, as a tab does.
class GraphicSwitcher : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Object>> graphicOffs, graphicOns;

  void Switch(bool on) {
    for (const auto& graphic : graphicOffs) graphic->SetActive(!on);
    for (const auto& graphic : graphicOns) graphic->SetActive(on);
  }

  void Describe(engine::Fields& fields) override {
    fields.Optional("graphicOffs", graphicOffs).Optional("graphicOns", graphicOns);
  }
};
