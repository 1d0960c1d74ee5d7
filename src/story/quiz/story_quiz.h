#pragma once

#include "engine/scene/behaviour.h"
#include "story/quiz/quiz_info.h"

class QuizMedalPanel;
class QuizPanel;

/// What a story's picture shows of its quiz: the quiz button and then, once every question has been answered,
/// the medal. It lies on the picture of the story scene and of the archive's reader, and on the archive's
/// cards.
class StoryQuiz : public engine::Behaviour {
 public:
  engine::Ref<QuizPanel> quizPanel;
  /// A card, which shows the medal in its own way, has none.
  engine::Ref<engine::Object> quizMedalNode;

  /// That of the archive's reader or of the story scene; null elsewhere.
  static StoryQuiz* OfOpenPicture();

  void Init(int storyIndex);
  void UpdateQuizPanel(bool shouldShow);
  /// Lifts the cool-down and forgets the question on offer, as a new chip does.
  void RestQuizInfo() { _quizInfoBean->Reset(); }
  void ResetState();

  /// Null while the picture has no medal.
  QuizMedalPanel* GetQuizMedalPanel() const;
  void ShowQuizMedal();
  /// The medal has just been won, and flies to its place.
  void ShowQuizMedalAnimation();
  void ShowQuizMedalDialog();

  void Describe(engine::Fields& fields) override;

 private:
  void OnDestroy() override;
  bool TakeMedal();
  void RestMedal();
  void OnMedalTap();
  void OpenMedalDialog();
  void ReturnMedal();
  /// Places are in the space of `quizMedalNode`.
  engine::Vec2 ButtonPlace() const;
  void FlyMedal(engine::Vec2 place, float scale, engine::Callback<> landed);

  int _storyIndex = 0;
  QuizInfo::Record _quizInfoBean;
  engine::Ref<QuizMedalPanel> _quizMedalPanel;
  bool _isMedalAway = false;
};
