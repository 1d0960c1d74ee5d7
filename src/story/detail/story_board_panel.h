#pragma once

#include "story/picture/framed_picture.h"

namespace engine {
class Canvas;
}

/// The board of the story scene. It adds a glow for a chip that is held over it, and a hint to read on below.
class StoryBoardPanel : public FramedPicture {
 public:
  engine::Ref<engine::Object> outlineEffect, frameAniGo;
  /// The story's name over the picture, which gives way to the verses' own title.
  engine::Ref<engine::Object> heading;
  engine::Ref<engine::Canvas> bgPaperPointCanvas, quizCanvas;

  void ShowOutlineEffect() { outlineEffect->SetActive(true); }
  void HideOutlineEffect() { outlineEffect->SetActive(false); }
  void ShowFrame() override;
  void DoShowFrame() override;
  /// Takes the hint away once the player scrolls.
  void HideFrameAniGo();
  void OnReplayBtnClick();

  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;
  void OnFrameShown() override;
  void Replay();
};
