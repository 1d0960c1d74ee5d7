#pragma once

#include "core/rewards/reward_bean.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// A cell of a reel.
class SpinItem : public engine::Behaviour {
 public:
  /// `index` is the prize's position on the reel.
  virtual void SetReward(const IRewardBean& reward, int index) = 0;
};

/// A cell with a picture for each row of its table of prizes, and a caption.
class PictureSpinItem : public SpinItem {
 public:
  const engine::AssetPtr<engine::Sprite>& PictureOf(const IRewardBean& reward) const {
    return _sprites[reward.index() % _sprites.size()];
  }

  void SetReward(const IRewardBean& reward, int index) override;
  void Describe(engine::Fields& fields) override;

 private:
  std::vector<engine::AssetPtr<engine::Sprite>> _sprites;
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Text> _caption;
};

/// The cells of the level-complete reel, and of the lucky spin.
class LevelPassSpinItem : public PictureSpinItem {};
class GameSpinItem : public PictureSpinItem {};
