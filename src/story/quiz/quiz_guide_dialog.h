#pragma once

#include <string>
#include <vector>

#include "ui/dialogs/base_dialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// The quiz's tutorial. It is opened anew for each of its four steps, and puts back whatever that step lifted
/// when it closes. The steps go on without the parts that need the story scene.
class QuizGuideDialog : public BaseDialog {
 public:
  /// It begins with the first chip of the first story.
  static constexpr int kStory = 0, kChips = 1;
  /// What `QuizInfo::quizGuideStep` holds.
  enum Step { kButtonStep = 1, kAnswerStep, kProgressStep, kFarewellStep };
  /// Sorting orders for `Lift`.
  static constexpr int kOverGuide = 3, kOverNote = 4, kOverAll = 10;

  /// Covers the screen, and closes the guide.
  engine::Ref<engine::Object> tap;
  engine::Ref<engine::Object> handPanel;
  /// The views of the button step, the progress step and the farewell.
  std::vector<engine::Ref<engine::Object>> steps;
  engine::Ref<engine::Text> farewellText;
  /// Asks for a tap when the farewell has no button to point at.
  engine::Ref<engine::Object> farewellHint;

  static void Show(engine::Callback<QuizGuideDialog&> step);

  /// Points at the quiz button.
  void Step1();
  /// Points at the right answer. Positions are in the world.
  void Step2(engine::Vec2 position);
  /// Explains the progress bar.
  void Step3(engine::Vec2 position);
  /// Sends the player on to the next level, or the next story.
  void Step4(std::string str, bool isStoryFinish);
  void OnTabClick();

  /// Shows a view above the dimming, for as long as the guide is open.
  void Lift(engine::Object& view, int order, bool takesTouches = false);

  void Describe(engine::Fields& fields) override;

 private:
  void OnDisable() override;
  void Begin(Step step);
  void CoverQuiz(int order);
  void Greet(engine::Object& view);
  engine::Routine SayFarewell(bool isStoryFinish);
  void PointAt(engine::Button& button);
  void ShowHand(engine::Vec2 position);

  std::vector<engine::Ref<engine::Object>> _lifted;
};
