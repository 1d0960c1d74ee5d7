#pragma once

#include <string>

#include "engine/scene/component.h"

namespace BaseFramework {

/// Fills its object's text from the table when the object is made, before anything wakes, so that a text
/// which code sets later is not overwritten.
class LocalizationText : public engine::Component {
 public:
  std::string key;

  void Describe(engine::Fields& fields) override;

 private:
  void OnAttached() override;
};

/// The same for rich text, which here every text is.
class LocalizationMeshText : public LocalizationText {};

}  // namespace BaseFramework
