#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

/// Triangles of plain colour, which blends from corner to corner.
struct Mesh {
  struct Vertex {
    Vec2 position{0};
    Color color;
  };

  std::vector<Vertex> vertices;  ///< Three to a triangle.

  void Clear() { vertices.clear(); }
  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    vertices.insert(vertices.end(), {a, b, c});
  }
  /// The corners go round the quad.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
  }
};

/// The base of graphics that make their own shape.
class MeshGraphic : public Graphic {
 public:
  /// Fills an empty mesh, in the space of `object().rect()`. Called each time the graphic is drawn.
  virtual void OnPopulateMesh(Mesh& mesh) = 0;

  void Draw(Painter& painter, const Color& tint) final;

 private:
  Mesh _mesh;
};

}  // namespace engine
