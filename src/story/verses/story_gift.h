#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace engine {
class RigGraphic;
class Text;
}  // namespace engine

/// The gift of a finished story as it opens, and the badge of coins that rises out of it.
class StoryGift : public engine::Behaviour {
 public:
  engine::Ref<engine::RigGraphic> giftAnimation;
  /// The opening, and the loop after it.
  std::string giftAnimationName1, giftAnimationName2;
  engine::Ref<engine::Object> coinReward, coinFlyStart;
  engine::Ref<engine::Text> coinCountText;

  /// Ends when the badge is far enough out for the coins to ring.
  engine::Routine Open();
  void CountUp(int coins);
  void Hide();

  void Describe(engine::Fields& fields) override;
};
