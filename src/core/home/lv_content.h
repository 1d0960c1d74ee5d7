#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class DownloadDialog;
class ProgressBar;

/// The home screen's level button. It leads to the next level, shows the download of that story's pack while
/// it is missing, and gives way to the story button when no level is left.
class LVContent : public engine::Behaviour {
 public:
  engine::Ref<ProgressBar> progressBar;
  engine::Ref<engine::Text> lvTmp;
  engine::Ref<engine::Button> lvBtn, storyBtn, retryBtn;

  void Init();
  void OnLevelClick();
  void SetBtnEnable(bool enable);

  /// Starts or joins the download, and shows it on the button.
  void Load();
  void OnDownloadFinish();
  void OnDownloadFail();

  void Describe(engine::Fields& fields) override;

 private:
  enum class Face { Label, Progress, Retry };

  void Awake() override;
  void Show(Face face);
  void ShowAllPassed();
  void ShowProgress(float share);
  void OnRetryClick();
  void SetUpDialog(DownloadDialog& dialog);
  void OnDialogClosed(bool isDownload);

  /// The player is waiting in the download dialog.
  bool _showDownloadDialog = false;
};
