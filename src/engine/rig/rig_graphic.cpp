/*
 * Connects a rig player to a UI object: time drives the player, and drawing goes through the
 * pieces it has placed. The stored animation and skin names are applied when the object is
 * attached; after that the player holds the state.
 */
#include "engine/rig/rig_graphic.h"

#include <stdexcept>

#include "engine/base/time.h"
#include "engine/render/painter.h"

namespace engine {

void RigGraphic::set_rig(AssetPtr<RigData> rig) {
  _rig = std::move(rig);
  // The names were meant for the old rig, and the new one may not have them.
  _animation.clear();
  _skin.clear();
  _player.Reset(_rig);
}

Vec2 RigGraphic::NaturalSize() const { return _rig ? _rig->bounds().size() : Vec2(0); }

void RigGraphic::Draw(Painter& painter, const Color& tint) {
  // The rightmost transform applies first: a piece goes through its bone, then the rig's mapping,
  // then to the world.
  const Affine toWorld = object().localToWorld() * RigToLocal();
  _player.ForEachPiece([&](const RigData::Piece& piece, const Affine& bone, float alpha) {
    painter.Draw(Brush::Of(piece.sprite, toWorld * bone), {piece.place, piece.sprite->uv},
                 tint.WithAlpha(tint.a * alpha));
  });
}

void RigGraphic::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Optional("rig", _rig)("animation", _animation)("loop", _loop)("skin", _skin)("stretch", stretch);
}

void RigGraphic::Validate() const {
  // A name without a rig to look it up in is refused as well.
  if (!_animation.empty() && !(_rig && _rig->FindAnimation(_animation))) {
    throw std::invalid_argument("the rig has no animation " + _animation);
  }
  if (!_skin.empty() && !(_rig && _rig->FindSkin(_skin)))
    throw std::invalid_argument("the rig has no skin " + _skin);
}

void RigGraphic::OnAttached() {
  if (!_rig) return;
  // Resetting clears the tracks and the skin, so it has to come before both are set.
  _player.Reset(_rig);
  if (!_skin.empty()) _player.SetSkin(_skin);
  if (!_animation.empty()) Play(_animation, _loop);
}

void RigGraphic::Animate() {
  if (_player.data()) _player.Advance(Time::deltaTime());
}

Affine RigGraphic::RigToLocal() const {
  if (!stretch || !_rig) return {};
  const Rect &from = _rig->bounds(), &to = object().rect();
  const Vec2 scale = to.size() / from.size();
  // The offset takes the frame's corner to the rectangle's. A frame from (-50, 0) to (50, 200) and
  // a rectangle from (0, 0) to (200, 100) give scale (2, 0.5) and origin (100, 0), so (50, 200)
  // lands on (200, 100).
  return Affine::From(to.min - from.min * scale, 0, scale);
}

}  // namespace engine
