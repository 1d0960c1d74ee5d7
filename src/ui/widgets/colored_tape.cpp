/*
 * Draws one quad between each two neighbouring colours, so that three colours make two bands of
 * equal length.
 */
#include "ui/widgets/colored_tape.h"

using namespace engine;

namespace BaseFramework::UI {

void ColoredTape::Describe(Fields& fields) {
  MeshGraphic::Describe(fields);
  fields.Choice("tapeDirection", tapeDirection, "vertical horizontal")("colors", colors);
}

void ColoredTape::OnPopulateMesh(Mesh& mesh) {
  // The cast comes before the subtraction: no colours give -1 and one gives 0, so the loop draws
  // nothing and `corner` never divides by zero.
  const int bands = static_cast<int>(colors.size()) - 1;
  const auto corner = [&](int edge, float across) {
    const float along = static_cast<float>(edge) / bands;
    const bool vertical = tapeDirection == DrawDirection::Vertical;
    return Mesh::Vertex{object().rect().At(vertical ? Vec2(across, 1 - along) : Vec2(along, across)),
                        colors[edge]};
  };
  for (int i = 0; i < bands; ++i)
    mesh.AddQuad(corner(i, 0), corner(i, 1), corner(i + 1, 1), corner(i + 1, 0));
}

}  // namespace BaseFramework::UI
