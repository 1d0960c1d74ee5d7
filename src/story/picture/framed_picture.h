#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class StoryContentPanel;

/// Base of the boards on which a story's picture hangs (the layout part "story/picture"). The picture has a
/// plain mount until its story is finished, and then a rich frame with a replay button.
class FramedPicture : public engine::Behaviour {
 public:
  /// Holds the picture.
  engine::Ref<engine::Object> content;
  engine::Ref<engine::Object> bgPaperImgGo, frameImgGo;
  /// Two copies of the frame, whose radial fills run opposite ways round.
  std::vector<engine::Ref<engine::Image>> frameImgMask;
  engine::Ref<engine::Button> replayBtn;

  /// Hangs the story's picture with that many chips placed. Null when its pack is not loaded.
  StoryContentPanel* CreatePicture(int storyIndex, int chipCount);
  StoryContentPanel* picture() const;

  virtual void ShowFrame();
  /// Draws the frame round the picture, from the top down both sides.
  virtual void DoShowFrame();

  void Describe(engine::Fields& fields) override;

 protected:
  /// At the end of `DoShowFrame`.
  virtual void OnFrameShown() {}

 private:
  void FillFrame(float share);

  engine::Ref<StoryContentPanel> _picture;
};
