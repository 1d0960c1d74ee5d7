/*
 * Repopulates the mesh on each draw and passes it to the painter one triangle at a time.
 */
#include "engine/ui/mesh_graphic.h"

#include "engine/render/painter.h"

namespace engine {

void MeshGraphic::Draw(Painter& painter, const Color& tint) {
  _mesh.Clear();
  OnPopulateMesh(_mesh);
  const auto corner = [&](std::size_t index) {
    return Polygon::Corner{.position = _mesh.vertices[index].position,
                           .color = _mesh.vertices[index].color * tint};
  };
  // Adding to `i` instead of subtracting from the unsigned size keeps an empty mesh from wrapping
  // round.
  for (std::size_t i = 0; i + 2 < _mesh.vertices.size(); i += 3) {
    painter.Draw({.toWorld = object().localToWorld()}, {corner(i), corner(i + 1), corner(i + 2)});
  }
}

}  // namespace engine
