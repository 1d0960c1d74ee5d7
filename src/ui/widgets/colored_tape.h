#pragma once

#include <vector>

#include "engine/ui/mesh_graphic.h"

namespace BaseFramework::UI {

/// Fills its rectangle with a gradient through `colors`, from the top down or from the left.
class ColoredTape : public engine::MeshGraphic {
 public:
  enum class DrawDirection { Vertical, Horizontal };

  DrawDirection tapeDirection = DrawDirection::Vertical;
  std::vector<engine::Color> colors;

  engine::Vec2 rectSize() const { return object().size(); }

  void OnPopulateMesh(engine::Mesh& mesh) override;
  void Describe(engine::Fields& fields) override;
};

}  // namespace BaseFramework::UI
