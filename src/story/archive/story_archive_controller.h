#pragma once

#include "story/archive/archive_screen.h"

namespace engine {
class CanvasGroup;
}

class StoryArchiveListPanel;

/// Runs the scene "StoryArchive", the grid of finished stories.
class StoryArchiveController : public ArchiveScreen {
 public:
  engine::Ref<StoryArchiveListPanel> storyArchiveListPanel;
  engine::Ref<engine::CanvasGroup> canvasGroup;

  /// Null outside the scene.
  static StoryArchiveController* GetInstance() { return dynamic_cast<StoryArchiveController*>(Current()); }
  /// Comes here from the scene of that name, to which the back button leads.
  static void Enter(std::string_view fromScene);
  /// Reports a tap on a way in, as an event of the screen that it is on.
  static void LogEntry(std::string_view event, bool withStoryCount);

  /// Both leave for the story's reader.
  void OpenStory(int storyIndex);
  void OpenQuiz(int storyIndex);

  void Ready() override;
  void OnBack(engine::Callback<> onFinish) override;

  void Describe(engine::Fields& fields) override;

 private:
  void GoBack(bool byKey) override;
};
