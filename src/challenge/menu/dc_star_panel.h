#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace QRN2::DC {

/// The day's stars: they leave the quiz's star bar, line up over the menu, and fly into the pictures.
class DCStarPanel : public engine::Behaviour {
 public:
  /// From one star to the next, whatever they do.
  static constexpr float kStarGapSeconds = 0.4f;

  /// For each star: its place in the line, itself, and its trail.
  std::vector<engine::Ref<engine::Object>> starPoss, animations, effects;

  void ShowAnimation(int count, engine::Callback<> onComplete = {});
  /// Flies the next `count` stars to a world position.
  void DoMove(int count, engine::Vec2 position, engine::Callback<> onComplete);
  /// Hides the next star, and says where it was.
  engine::Vec2 DoHide();

  void Describe(engine::Fields& fields) override;

 private:
  engine::Routine LineUp(int count, engine::Callback<> onComplete);
  void Fly(int index, engine::Vec2 position, float delay, engine::Callback<> onArrival);

  int _usedCount = 0;
};

}  // namespace QRN2::DC
