#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "framework/pools/pool_helper.h"
#include "ui/widgets/fly.h"

namespace QRN2::DC {

/// The spark that carries a right answer to the star bar.
class DCFlyEffect : public BaseFramework::MonoRecycleItem<DCFlyEffect>, public IFlyEffect<DCFlyEffect> {};

/// A cell for each of the day's right answers, and the three stars that they light. The last cells pay coins.
class DCQuizStarbar : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Image>> starImages, progressImgs;
  engine::Ref<engine::Object> bar;
  engine::Ref<DCFlyEffect> flyEffect;

  void MoveIn();
  void MoveOut();
  /// The first call sets the bar up; a later one is a right answer, which flies in from `ansPos`. The flight
  /// keeps its own pace, whatever `time` says.
  void SetCorrectCount(int count, float time = 0, engine::Vec2 ansPos = {});
  /// Leaves only the first `star` stars.
  void HideBar(int star);
  void HideStar(int index);

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;

  void ShowAtOnce(int count);
  void Fill(int lastCount, int count, int coins);

  int _lastCount = -1;
};

}  // namespace QRN2::DC
