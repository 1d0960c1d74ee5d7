/*
 * Lists a graphic's fields and makes objects take touches, preferring a graphic they already have.
 */
#include "engine/ui/graphic.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
  Behaviour::Describe(fields);
  // `alpha` is the same storage as the colour's own alpha.
  fields("color", _color)("alpha", _color.a)("raycastTarget", _raycastTarget);
}

void TouchArea::Provide(Object& object) {
  if (auto* graphic = object.GetComponent<Graphic>()) {
    graphic->set_raycastTarget(true);
  } else {
    object.AddComponent<TouchArea>();
  }
}

}  // namespace engine
