#pragma once

#include <cstdint>

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
}
class ProgressBar;

/// Base of the home screen's buttons that lead to downloadable content. While its pack is missing such a
/// button offers the download dialog; if the player closes that early, it shows the rest of the download
/// itself.
class PackButton : public engine::Behaviour {
 public:
  engine::Ref<ProgressBar> progressBar;
  engine::Ref<engine::Button> retryBtn;
  engine::Ref<engine::Object> downloadGo;

  /// Starts or joins the download, and shows it on the button.
  void Load();
  void OnUpdateProgress(std::int64_t current, std::int64_t total, float progress);
  void OnDownloadFinish();
  virtual void OnDownloadFail();

  void Describe(engine::Fields& fields) override;

 protected:
  /// The arguments are those of `DownloadDialog::Init`.
  void OfferDownload(bool isLoading, int index, bool isStory);
  /// Dims the button and makes it deaf, or the reverse.
  void SetBusy(bool isBusy);

 private:
  virtual engine::Button& button() const = 0;
  virtual bool HasPack() const = 0;
  virtual bool IsDownloading() const = 0;
  virtual void Download(engine::Callback<std::int64_t, std::int64_t, float> progress,
                        engine::Callback<bool> finish) = 0;
  /// Goes to the content, for a player who has waited for it in the dialog.
  virtual void Enter() = 0;

  void OnDialogClosed(bool downloadStarted);
  void ShowDownloading(bool isDownloading);
  void ShowProgress(float share);

  bool _showDownloadDialog = false;
};
