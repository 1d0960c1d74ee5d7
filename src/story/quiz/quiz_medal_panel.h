#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "framework/pools/mono_pool.h"

namespace engine {
class Button;
class Image;
class RigGraphic;
}  // namespace engine

/// The player has admired a medal and goes on.
struct QuizMedalEvent {};

/// The view of a story's medal: one rig, with a skin for each story. Views come from `QuizMedalManager`, and
/// go back to it by `Dispose`.
class QuizMedalPanel : public BaseFramework::MonoRecycleItem<QuizMedalPanel> {
 public:
  enum class AnimType { NONE, SHOW_MASTER, HOLDON_MASTER, STORY, MAP_NORMAL, MAP_COLLECT };

  engine::Ref<engine::RigGraphic> graphic;

  /// Empty for `NONE`.
  static std::string GetAnimationNameByType(AnimType type);
  /// "00" for the first story.
  static std::string SkinOf(int storyIndex);

  /// `onCompleted` runs once, when the animation first reaches its end.
  void PlayAnimation(AnimType type, const std::string& skinName, bool loop,
                     engine::Callback<> onCompleted = {});
  /// Shows it at rest and at full size in the middle of `node`. Without `onTap`, touches pass through it.
  void PlaceUnder(engine::Object& node, engine::Callback<> onTap = {});

  void Describe(engine::Fields& fields) override;

 private:
  void OnDisable() override;
  void OnRecycle() override;

  engine::Ref<engine::Button> _button;
};

/// An image that shows one of a list of medal pictures.
class QuizMedalIcon : public engine::Behaviour {
 public:
  std::vector<engine::AssetPtr<engine::Sprite>> sprites;

  void SetSprite(int id);
  void Describe(engine::Fields& fields) override { fields.Optional("sprites", sprites); }

 private:
  void OnAttached() override;

  engine::Ref<engine::Image> _icon;
};
