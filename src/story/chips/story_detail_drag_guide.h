#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "level/guides/guide_path_move.h"

namespace engine {
class Image;
}

/// A hand that carries the first chip to the picture. Chips fly by themselves, so the game does not start it.
class StoryDetailDragGuide : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> chipImg;

  void StartGuide(int loops, engine::Callback<> onFinish = {});
  void StopGuide();

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<LineController> _lineController;
  std::unique_ptr<GuidePathMove> _guidePathMove;
};
