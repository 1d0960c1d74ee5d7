#pragma once

#include "engine/text/text.h"
#include "engine/time/date_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"

class ProgressBar;

/// The home screen's way into the daily challenge. It shows the date, begins each new day's quiz, swings
/// while that is open, and sees to the download of a month that is missing.
class DCContent : public engine::Behaviour {
 public:
  engine::Ref<ProgressBar> progressBar;
  engine::Ref<engine::Text> monthTmp, dayTmp;
  engine::Ref<engine::Button> dcBtn, retryBtn;
  engine::Ref<engine::CanvasGroup> btnGroup;
  engine::Ref<engine::Object> downloadGo, pointGo;

  void Init();
  void UpdateMonth();
  void OnDCBtnClick();

  /// Starts or joins the download, and shows it on the button.
  void Load();
  void OnUpdateProgress(std::int64_t current, std::int64_t total, float progress);
  void OnDownloadFinish();
  void OnDownloadFail();

  void Describe(engine::Fields& fields) override;

 private:
  engine::Routine Swing();
  void OfferDownload();
  void OnDialogClosed(bool downloadStarted);
  void Retry();
  void ShowDownloading(bool isDownloading);
  void Enter();

  engine::DateTime _now;
  bool _showDownloadDialog = false;
  engine::RoutineHandle _swing;
};
