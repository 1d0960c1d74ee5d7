#pragma once

#include "story/archive/archive_screen.h"

class ArchiveStoryScrollView;
class LevelStoryTitlePanel;
struct StoryBean;

/// Runs the scene "ArchiveDetail", the reader of one finished story: `StoryInfo::currentStoryIndex`. Paging
/// loads the scene again.
class ArchiveDetailController : public ArchiveScreen {
 public:
  engine::Ref<ArchiveStoryScrollView> contentScrollView;
  engine::Ref<LevelStoryTitlePanel> levelStoryTitlePanel;
  engine::Ref<engine::Object> leftBtnGo, rightBtnGo;
  /// The seconds for which the quiz was last open, which do not count as reading.
  float quizDialogOpenTime = 0;

  /// Null outside the scene.
  static ArchiveDetailController* GetInstance() { return dynamic_cast<ArchiveDetailController*>(Current()); }
  /// Turns the page to that story, once its pack has loaded.
  static void Enter(int storyIndex, std::string_view pageTurn);

  void Ready() override;
  void ShowFrame();
  /// Brings the quiz button up to date, and taps it for a player who came by a card's quiz button.
  void ShowQuiz();
  void HideQuiz();
  void ShowVerse();

  /// To the story before, and the one after.
  void ToLeft();
  void ToRight();
  void OnBack(engine::Callback<> onFinish) override;

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void GoBack(bool byKey) override;
  void EnableArrows(bool enable);
  void OnSwipe(void (ArchiveDetailController::*page)());
  void Page(int step, std::string_view action, std::string_view pageTurn);
  void Log(std::string_view action) const;

  const StoryBean* _storyBean = nullptr;
  double _verseShowTime = 0;
};
