#pragma once

#include <string>
#include <string_view>

#include "framework/scenes/scene_helper.h"
#include "framework/scenes/transition_base.h"

namespace engine {
class RigGraphic;
class RigPlayer;
}  // namespace engine

/// The cover over every change of scene: a turning page between the page scenes, otherwise a curtain. Touches
/// are off while it is up. Scene controllers begin their work from `onExitCallback`.
class SceneTransitionManager : public BaseFramework::TransitionBase {
 public:
  static constexpr float kUsualMinSeconds = 0.8f;
  static constexpr std::string_view kPageForward = "ani_switch_page_r";
  static constexpr std::string_view kPageBack = "ani_switch_page_l";

  engine::Ref<engine::Object> paperParent;
  /// The curtain plays this followed by "1" and "2" to close, and by "3" to open.
  std::string curtainAniName = "ani_swith_curtain_";

  /// Throws when there is none.
  static SceneTransitionManager& instance() { return *_instance; }
  static SceneTransitionManager* Existing() { return _instance.get(); }

  /// `SceneHelper::LoadScene` under this cover. A wait routine runs once the cover has started; a wait action
  /// holds the cover back too.
  static void ChangeScene(std::string_view sceneName, float minTime = kUsualMinSeconds,
                          engine::Routine wait = {});
  static void ChangeScene(std::string_view sceneName, float minTime,
                          const BaseFramework::SceneHelper::WaitAction& wait);

  /// The animation of the next page turn.
  const std::string& paperAniName() const { return _paperAniName; }
  void set_paperAniName(std::string_view name) { _paperAniName = name; }

  /// Whether the current change turns the page.
  bool UsePaper() const;
  void Enter() override;
  void Exit() override;
  void OnExitComplete() override;
  void Dispose() { object().Destroy(); }

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;

  engine::RigPlayer& ShowPaper();
  engine::RigPlayer& ShowCurtain();

  static inline engine::Ref<SceneTransitionManager> _instance;

  std::string _currentSceneName, _targetSceneName;
  std::string _paperAniName{kPageForward};
  engine::Ref<engine::RigGraphic> _paperGraphic, _curtainGraphic;
};
