#pragma once

#include "story/picture/framed_picture.h"

namespace engine {
class CanvasGroup;
}

class StoryQuiz;
struct StoryBean;

/// The board of the archive's reader: a finished picture, which can be replayed, with its quiz.
class ArchiveStoryBoardPanel : public FramedPicture {
 public:
  engine::Ref<StoryQuiz> storyQuiz;
  /// A glow that breathes round the frame once `DoShowFrame` has drawn it.
  engine::Ref<engine::Object> frameAni;
  /// Fades in with the picture.
  engine::Ref<engine::CanvasGroup> fadeGroup;
  /// Stands in for the picture of a story whose pack is gone.
  engine::Ref<engine::Object> missingNote;

  void Init(const StoryBean& storyBean, bool isComplete);
  void CreateStoryContentPanel(int storyIndex, bool isCompleted);
  void UpdateQuiz(bool show);
  void OnReplayBtnClick();
  void SetStoryAnimScale(int value);

  void Describe(engine::Fields& fields) override;

 private:
  void OnFrameShown() override;
  void Replay();
};
