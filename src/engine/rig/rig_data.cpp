/*
 * Builds a rig from compiled XML and looks up its animations and skins by name. The lists are read
 * in order of dependence: skins and bones come first, because pieces and curves refer to them by
 * index and each index is checked against the list as it stands. Anything inconsistent throws, so
 * a rig that was constructed can be played without checking indices, key order or durations again.
 */
#include "engine/rig/rig_data.h"

#include <algorithm>

#include "engine/assets/atlas.h"
#include "engine/assets/compiled_xml.h"

namespace engine {
namespace {

using CompiledXml::ReadVec2;

/// An attribute that is a position in a list of `count`, or, where that is allowed, absent.
int ReadIndex(pugi::xml_node node, const char* name, size_t count, bool optional = false) {
  const int index = node.attribute(name).as_int(RigData::kNone);
  // An absent attribute reads as `kNone`, and so does a written -1. Any other negative number
  // becomes huge as a `size_t` and fails the comparison with `count`.
  if (index == RigData::kNone ? !optional : static_cast<size_t>(index) >= count) {
    throw AssetError(std::string("a <") + node.name() + "> has no such " + name);
  }
  return index;
}

RigCurve::Property ReadProperty(std::string_view name) {
  if (name == "move") return RigCurve::Property::Move;
  if (name == "rotate") return RigCurve::Property::Rotate;
  if (name == "scale") return RigCurve::Property::Scale;
  if (name == "alpha") return RigCurve::Property::Alpha;
  throw AssetError("no bone property " + std::string(name));
}

// The element's name is the property. `RigCurve::ValueAt` relies on what is checked here: at least
// one key, in order of time. Equal times pass, which allows a sudden jump.
RigCurve ReadCurve(pugi::xml_node node, size_t boneCount) {
  RigCurve curve{ReadIndex(node, "bone", boneCount), ReadProperty(node.name())};
  for (pugi::xml_node key : node.children("key")) {
    const std::optional<Ease> ease = ParseEase(key.attribute("ease").value());
    if (!ease) throw AssetError("a key has no such ease");
    curve.keys.push_back({key.attribute("time").as_float(), ReadVec2(key), *ease});
  }
  if (curve.keys.empty() || !std::ranges::is_sorted(curve.keys, {}, &RigCurve::Key::time)) {
    throw AssetError("a curve's keys are missing or out of order");
  }
  curve.keys.shrink_to_fit();
  return curve;
}

RigAnimation ReadAnimation(pugi::xml_node node, size_t boneCount) {
  RigAnimation animation{node.attribute("name").value(), node.attribute("duration").as_float()};
  // Written as a negation so that NaN is refused too. The player takes times modulo the duration,
  // so it must not be 0.
  if (!(animation.duration > 0)) throw AssetError(animation.name + " has no duration");
  for (pugi::xml_node curve : node.children()) animation.curves.push_back(ReadCurve(curve, boneCount));
  animation.curves.shrink_to_fit();
  return animation;
}

}  // namespace

RigData::RigData(std::string name, const std::string& xml, AssetPtr<SpriteAtlas> atlas)
    : Asset(std::move(name)), _atlas(std::move(atlas)) {
  // Pieces point at sprites of the atlas, so the rig needs it and holds on to it.
  if (!_atlas) throw AssetError("the rig's atlas is missing");
  pugi::xml_document document;
  const pugi::xml_node rig = CompiledXml::Parse(document, xml, "rig");
  _bounds = {ReadVec2(rig, "left", "bottom"), ReadVec2(rig, "right", "top")};

  for (pugi::xml_node skin : rig.children("skin")) _skins.emplace_back(skin.attribute("name").value());
  for (pugi::xml_node bone : rig.children("bone")) {
    // The count is the number of bones read so far, so a parent must come earlier in the file.
    // That rules out cycles and lets the player place all bones in one pass.
    _bones.push_back({bone.attribute("name").value(), ReadIndex(bone, "parent", _bones.size(), true),
                      ReadVec2(bone), bone.attribute("alpha").as_float(1)});
  }
  for (pugi::xml_node piece : rig.children("piece")) {
    const Vec2 corner = ReadVec2(piece);
    // One `<piece>` becomes a piece for each fragment of its sprite, all with the same bone and
    // skin.
    for (const Sprite& sprite : _atlas->Fragments(piece.attribute("sprite").value())) {
      _pieces.push_back({ReadIndex(piece, "bone", _bones.size()),
                         ReadIndex(piece, "skin", _skins.size(), true),
                         &sprite,
                         {corner + sprite.content.min, corner + sprite.content.max}});
    }
  }
  for (pugi::xml_node node : rig.children("animation"))
    _animations.push_back(ReadAnimation(node, _bones.size()));
  for (pugi::xml_node node : rig.child("ambient").children()) {
    _ambient.push_back({ReadCurve(node, _bones.size()), node.attribute("headStart").as_float()});
    // The time of the last key is the period of the repetition, so it must be above zero.
    if (!(_ambient.back().curve.keys.back().time > 0)) throw AssetError("an ambient curve has no length");
  }
  // Many rigs are held for the whole run: they keep no room to grow.
  _bones.shrink_to_fit();
  _pieces.shrink_to_fit();
  _animations.shrink_to_fit();
  _ambient.shrink_to_fit();
}

// The pointer leads into this rig's own list, which does not change after construction, and is
// good for as long as the rig lives. Of two animations with one name, the first is found.
const RigAnimation* RigData::FindAnimation(std::string_view name) const {
  const auto found = std::ranges::find(_animations, name, &RigAnimation::name);
  return found == _animations.end() ? nullptr : &*found;
}

// The result is a position in the list of skins, the same number that a piece stores.
std::optional<int> RigData::FindSkin(std::string_view name) const {
  const auto found = std::ranges::find(_skins, name);
  if (found == _skins.end()) return std::nullopt;
  return static_cast<int>(found - _skins.begin());
}

}  // namespace engine
