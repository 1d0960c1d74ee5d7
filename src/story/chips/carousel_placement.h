#pragma once

#include "engine/scene/behaviour.h"

namespace QRN2::StoryDetail {

/// The dotted path behind the chips. It scrolls with them, and leaves out a chip that is about to fly.
class StoryChipLine : public engine::Behaviour {
 public:
  engine::Ref<engine::Object> followRT, thisRT, lineRT;
  /// Where the path starts: with a first chip that stays, and without one.
  float lineLeftM = 290, lineLeftS = 537;

  void Describe(engine::Fields& fields) override;

 private:
  void Layout() override;
};

/// Sets the carousel half way between the picture and the play button, whatever the screen's height.
class StoryChipContentPosFix : public engine::Behaviour {
 public:
  engine::Ref<engine::Object> storyBoardBottom, playBtnTop;

  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;
};

}  // namespace QRN2::StoryDetail
