#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig_curve.h"

namespace engine {

class SpriteAtlas;

struct RigAnimation {
  std::string name;
  float duration = 0;
  std::vector<RigCurve> curves;
};

/// A cut-out puppet: bones that carry sprites, and their animations. Positions are those of the set-up
/// pose, in design units from the rig's origin, y up.
class RigData : public Asset {
 public:
  static constexpr int kNone = -1;

  struct Bone {
    std::string name;
    int parent = kNone;  ///< Comes before its children.
    Vec2 pivot{0};
    float alpha = 1;
  };

  struct Piece {
    int bone = 0;
    int skin = kNone;  ///< `kNone`: drawn under every skin.
    const Sprite* sprite = nullptr;
    Rect place;  ///< Of the sprite's stored content.
  };

  /// A curve that repeats for ever on the rig's own clock, so that water keeps its rhythm whichever
  /// animation is playing.
  struct AmbientCurve {
    RigCurve curve;
    float headStart = 0;
  };

  /// Reads what the content compiler writes; throws `AssetError` if it is broken.
  RigData(std::string name, const std::string& xml, AssetPtr<SpriteAtlas> atlas);

  /// The frame that the rig was drawn in.
  const Rect& bounds() const { return _bounds; }
  const std::vector<Bone>& bones() const { return _bones; }
  /// In drawing order.
  const std::vector<Piece>& pieces() const { return _pieces; }
  const std::vector<RigAnimation>& animations() const { return _animations; }
  const std::vector<AmbientCurve>& ambient() const { return _ambient; }
  const std::vector<std::string>& skins() const { return _skins; }

  const RigAnimation* FindAnimation(std::string_view name) const;
  std::optional<int> FindSkin(std::string_view name) const;

 private:
  AssetPtr<SpriteAtlas> _atlas;
  Rect _bounds;
  std::vector<Bone> _bones;
  std::vector<Piece> _pieces;
  std::vector<RigAnimation> _animations;
  std::vector<AmbientCurve> _ambient;
  std::vector<std::string> _skins;
};

}  // namespace engine
