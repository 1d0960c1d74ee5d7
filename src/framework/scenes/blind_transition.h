#pragma once

#include <vector>

#include "framework/scenes/transition_base.h"
#include "framework/singleton.h"

namespace BaseFramework {

/// A venetian blind: slanted black slats that turn, one after another, to cover the screen and to uncover it.
/// There is one, and it survives scene loads.
class BlindTransition : public TransitionBase, public ISingleton {
 public:
  float cellSize = 120;
  /// In degrees.
  float rotation = 30;

  /// The one in the scene, or a new one.
  static BlindTransition& instance();
  void Dispose() { object().Destroy(); }

  void Enter() override;
  void Exit() override;
  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnSingletonInit() override;
  void OnSingletonDestroy() override {}
  void OnExitComplete() override;

  void Register();
  void Init();
  /// Turns each of the cells, in their order, between edge-on (90) and flat (0).
  engine::Tween Turn(const std::vector<engine::Ref<engine::Object>>& cells, float from, float to);

  static inline engine::Ref<BlindTransition> _instance;
  std::vector<engine::Ref<engine::Object>> _cellList;
};

}  // namespace BaseFramework
