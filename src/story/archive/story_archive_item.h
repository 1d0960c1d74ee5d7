#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Image;
class ImageEffect;
class Text;
}  // namespace engine

class QuizMedalPanel;
class StoryQuiz;

/// A finished story's card in the archive: its icon and name, and its quiz button or its medal. The grid uses
/// a card for one story after another.
class StoryArchiveItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> mapItemBtn;
  engine::Ref<engine::Image> contentImg;
  engine::Ref<engine::Text> titileText;
  /// The empty setting that waits for the medal.
  engine::Ref<engine::ImageEffect> quizMedalCircelImg;
  engine::Ref<engine::Object> quizMedalNode;
  engine::Ref<StoryQuiz> storyQuiz;

  int storyIndex() const { return _storyIndex; }
  /// Hides the card when the story is not finished.
  void Init(int storyIndex);
  void InitQuiz();
  void OnStoryMapItemClick();

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void OnDisable() override { ReturnMedal(); }
  void ShowMedal();
  engine::Routine PresentMedal();
  void RestMedal();
  void ReturnMedal();

  int _storyIndex = -1;
  engine::Ref<QuizMedalPanel> _quizMedalPanel;
};
