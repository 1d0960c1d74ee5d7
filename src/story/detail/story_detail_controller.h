#pragma once

#include <string>

#include "core/common_status.h"
#include "core/levels/level_util.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class QuizPanel;
class SectionVerseContent;
class StoryBoardPanel;
class StoryChipContent;
class StoryContentPanel;
class StoryDetailReturnBtn;
class StoryDetailTitle;
class StoryMenu;
class StoryQuiz;
class StoryScrollView;
class StoryVerseContent;

/// Runs the scene "StoryDetail", which shows `StoryInfo::currentStoryIndex`: its picture, the chips still to
/// place and, once it is finished, its verses. The scene's views reach each other through it.
class StoryDetailController : public engine::Behaviour {
 public:
  engine::Ref<StoryDetailReturnBtn> storyDetailReturnBtn;
  engine::Ref<StoryMenu> storyMenu;
  engine::Ref<StoryChipContent> storyChipContent;
  engine::Ref<StoryScrollView> storyScrollView;
  engine::Ref<SectionVerseContent> sectionVerseContent;
  engine::Ref<StoryVerseContent> storyVerseContent;
  engine::Ref<StoryBoardPanel> storyBoardPanel;
  engine::Ref<StoryQuiz> storyQuizPanel;
  engine::Ref<StoryDetailTitle> storyDetailTitle;
  engine::Ref<engine::Text> storyNameText;
  /// Empty when the story's pack did not load.
  engine::Ref<StoryContentPanel> storyContentPanel;
  engine::Ref<engine::Image> maskImg;
  /// Replaces the mask's own look on a device too weak to blur.
  engine::Color maskNormalColor = engine::Color::Black().WithAlpha(0.65f);

  /// `Ready` once the scene is uncovered; `Enable` once a chip is placed or the title has been shown.
  CommonStatus commonStatus = CommonStatus::Disable;
  /// The seconds for which the quiz was last open, which do not count as reading.
  float quizDialogOpenTime = 0;

  /// Null outside the scene, where `instance` throws.
  static StoryDetailController* GetInstance() { return _instance.get(); }
  static StoryDetailController& instance() { return *_instance; }
  /// The level's scene, or home when no level is left or its story's pack is missing.
  static std::string_view PlaySceneName();
  /// What a change to that scene waits for.
  static engine::Routine Wait(std::string nextSceneName);

  int storyIndex() const { return _storyIndex; }
  QuizPanel& quizPanel() const;
  bool hasStarted() const { return _hasStarted; }
  bool isLeaving() const { return _isLeaving; }

  void CreateStoryContentPanel();
  void ShowChipContent();
  void ShowMenu();
  /// After each chip that is placed.
  void ShowSectionVerse(int sectionIndex);
  /// With `isStoryPassShow`, for the story just finished; otherwise for one that was finished before.
  void ShowStoryVerse(bool isStoryPassShow, engine::Callback<> onComplete = {});
  void SetPictureMoving(bool moving);

  void OnPlayClick();
  void ToGameScene();
  /// Changes the scene, unless it is being left already.
  void Leave(std::string_view sceneName, float minTime, engine::Routine wait = {});

  bool isMaskShown() const;
  void ShowMask();
  void HideMask();

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;
  void OnUncovered();
  void OnTitleShown();

  static inline engine::Ref<StoryDetailController> _instance;

  double _verseShowTime = 0;
  bool _isCompleted = false;
  bool _hasStarted = false;
  bool _isLeaving = false;
  int _storyIndex = 0;
  int _unLockSectionIndex = 0;
  LevelUtil::LevelStructInfo _levelStructInfo{};
};

/// The scene, for the views that exist only within it.
inline StoryDetailController& StoryScene() { return StoryDetailController::instance(); }
