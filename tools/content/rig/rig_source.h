#pragma once

#include <string>
#include <vector>

#include "content/atlas/atlas_layout.h"
#include "content/base/xml.h"

namespace content {

/// A rig as its author sees it: in the coordinates of its drawing, y down, turns clockwise.
struct RigSource {
  static constexpr int kNone = -1;
  /// The bone that carries whatever no other does.
  static constexpr int kRoot = 0;

  struct Bone {
    std::string name;
    int parent = kNone;
    engine::Vec2 pivot{0};
    bool hidden = false;
    /// No pivot was given: if this one lies away from the bone's art, the middle of the art is used.
    bool pivotIsGuess = false;
  };

  struct Piece {
    int bone = kRoot;
    int skin = kNone;
    Drawing drawing;
  };

  struct Key {
    float time = 0;
    engine::Vec2 value{0};
    std::string ease = "inOutSine";
  };

  struct Curve {
    std::string property;  ///< "move", "rotate", "scale" or "alpha".
    int bone = kRoot;
    std::vector<Key> keys;
    float headStart = 0;  ///< Of an ambient curve.
  };

  struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Curve> curves = {};
  };

  Box frame;
  engine::Vec2 origin{0};
  std::vector<Bone> bones = {{.name = "(root)"}};
  std::vector<std::string> skins = {};
  std::vector<Piece> pieces = {};
  std::vector<Animation> animations = {};
  std::vector<Curve> ambient = {};

  /// What the rig's atlas holds.
  std::vector<SpriteSource> Sprites() const;
  /// What `engine::RigData` reads, given the index of that atlas.
  std::string ToXml(const std::string& atlasIndex) const;
};

}  // namespace content
