/*
 * Brackets the drawing of descendants with clip and mask entries on the painter's stack, which
 * Push adds and Pop removes.
 */
#include "engine/ui/mask.h"

#include "engine/render/painter.h"
#include "engine/ui/image.h"

namespace engine {

void RectClip::Push(Painter& painter) { painter.PushClip(object().worldBounds()); }
void RectClip::Pop(Painter& painter) { painter.Pop(); }

void Mask::Push(Painter& painter) {
  const Sprite* shape = sprite.get();
  if (const Image* image = shape ? nullptr : object().GetComponent<Image>()) shape = image->sprite().get();
  const Rect& rect = object().rect();
  painter.PushClip(object().worldBounds());
  painter.PushMask(Brush::Of(shape, object().localToWorld()),
                   shape ? Patches::Sliced(*shape, rect) : Patches::Plain(rect));
}

void Mask::Pop(Painter& painter) {
  // Push leaves two entries, the clip and then the mask, so it takes two pops to bring the stack
  // back.
  painter.Pop();
  painter.Pop();
}

void Mask::Describe(Fields& fields) {
  Clipper::Describe(fields);
  fields.Optional("sprite", sprite);
}

}  // namespace engine
