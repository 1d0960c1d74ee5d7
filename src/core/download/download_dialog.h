#pragma once

#include <cstdint>
#include <string_view>

#include "ui/dialogs/base_dialog.h"

namespace engine {
class Text;
}
class ProgressBar;

/// Offers to fetch a story's pack or a month's, and shows how the download goes. Its opener decides what
/// follows. Closing it detaches every listener and lets the download go on.
class DownloadDialog : public BaseDialog {
 public:
  engine::Ref<ProgressBar> progressBar;
  engine::Ref<engine::Object> downloadBtn, retryGo;
  engine::Ref<engine::Text> describeTmp, progressTmp;

  /// `index` is a story's, or else a month from 1. With `isLoading` it starts, or joins, the download at
  /// once. `onClose` hears whether that was started; `onFinish` runs once the bar is full.
  void Init(bool isLoading, int index, engine::Callback<bool> onClose, engine::Callback<> onFinish,
            bool isStory, engine::Callback<> onStart = {}, engine::Callback<float> onLoading = {},
            engine::Callback<> onFail = {});

  void OnDownloadClick();
  void Retry();
  void OnCloseClick();
  void OnUpdateProgress(std::int64_t current, std::int64_t total, float progress);
  /// Shows the bar in place of the button, or the reverse.
  void ChangeStatus(bool isLoading);

  void Close() override;
  void OnBackClick() override { OnCloseClick(); }
  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void OnDownloadEnd(bool success);
  void Report(std::string_view action) const;

  int _index = 0;
  bool _isStory = true;
  bool _isClickDownload = false;
  engine::Callback<bool> _onClose;
  engine::Callback<> _onFinish, _onStart, _onFail;
  engine::Callback<float> _onLoading;
};
