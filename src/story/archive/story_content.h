#pragma once

#include <cstdint>

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class RigGraphic;
}  // namespace engine

class DownloadDialog;
class ProgressBar;

/// The home screen's way into the archive. A red point beckons while a quiz is ready. When the pack of the story
/// in progress is missing, the button fetches that first.
class StoryContent : public engine::Behaviour {
 public:
  engine::Ref<ProgressBar> progressBar;
  engine::Ref<engine::Button> storyBtn, retryBtn;
  engine::Ref<engine::Object> downloadGo;
  engine::Ref<engine::RigGraphic> redPointSkele;

  void Init();
  void SetBtnEnable(bool enable);
  void OnStoryBtnClick();

  /// Starts or joins the download, and shows it on the button.
  void Load();
  void OnUpdateProgress(std::int64_t current, std::int64_t total, float progress);
  void OnDownloadFinish();
  void OnDownloadFail();

  void Describe(engine::Fields& fields) override;

 private:
  enum class Face { Button, Progress, Retry };

  void Awake() override;
  void Show(Face face);
  void ShowProgress(float share);
  void SetUpDialog(DownloadDialog& dialog);
  void OnDialogClosed(bool isDownload);
  void Beckon();

  /// The player is waiting in the download dialog.
  bool _showDownloadDialog = false;
  engine::RoutineHandle _beckoning;
};
