/*
 * Runs a download for a story or a month and passes its stages on to the opener through callbacks.
 * `Init` stores the request, and `OnDownloadClick` hands it to `StoryManager` or `DCManager` with
 * this dialog's listeners. Progress drives the bar, whose completion triggers `_onFinish`; a
 * failure shows the retry object instead. Closing or failing detaches the listeners.
 */
#include "core/download/download_dialog.h"

#include "challenge/dc_manager.h"
#include "core/const/analytics.h"
#include "core/levels/level_util.h"
#include "core/status_manager.h"
#include "engine/text/text.h"
#include "framework/text/format.h"
#include "services/analytics/analytics_util.h"
#include "story/story_manager.h"
#include "ui/progress/progress_bar.h"

using namespace BaseFramework;
using namespace Const::Analytics;
using namespace engine;
using QRN2::DC::DCManager;

namespace {

constexpr float kBarSeconds = 0.5f;

// Tells both managers, whichever kind of pack the dialog was opened for.
void StopListening() {
  StoryManager::UnRegisterAll();
  DCManager::UnRegister();
}

}  // namespace

void DownloadDialog::Awake() {
  BaseDialog::Awake();
  describeTmp->SetText("The resources need to be downloaded.Please tap to download.");
  progressTmp->SetText("downloading......");
}

void DownloadDialog::Init(bool isLoading, int index, Callback<bool> onClose, Callback<> onFinish,
                          bool isStory, Callback<> onStart, Callback<float> onLoading, Callback<> onFail) {
  _index = index;
  _isStory = isStory;
  _onClose = std::move(onClose);
  _onFinish = std::move(onFinish);
  _onStart = std::move(onStart);
  _onLoading = std::move(onLoading);
  _onFail = std::move(onFail);
  if (isStory)
    AnalyticsUtil::LogEvent(DLG_STORY_DOWNLOAD::NAME, COMMON::SHOW_FROM,
                            StatusManager::instance().downloadShowFrom);
  Report(COMMON::SHOW);
  // Has to stay last: the click handler uses the index, the kind and the callbacks stored above.
  if (isLoading) OnDownloadClick();
}

// Also the path for `Retry` and for an automatic start, so `_onStart` and the click report run
// again at each attempt.
void DownloadDialog::OnDownloadClick() {
  _isClickDownload = true;
  ChangeStatus(true);
  _onStart();
  Report(DLG_STORY_DOWNLOAD::CLICK_BTN_DOWNLOAD);
  const AssetBundleManager::DownloadProgress progress{this, &DownloadDialog::OnUpdateProgress};
  const Callback<bool> finish{this, &DownloadDialog::OnDownloadEnd};
  if (_isStory) {
    AnalyticsUtil::LogEvent(ACT_STORY_DOWNLOAD::NAME, COMMON::SHOW_FROM,
                            StatusManager::instance().downloadShowFrom);
    StoryManager::Download(_index, progress, finish);
  } else {
    DCManager::Download(_index, progress, finish);
  }
}

void DownloadDialog::OnUpdateProgress(std::int64_t /*current*/, std::int64_t /*total*/, float progress) {
  progressBar->UpdateProgress(progress, kBarSeconds, {},
                              {this, [this] { std::exchange(_onFinish, nullptr)(); }});
  _onLoading(progress);
}

void DownloadDialog::OnDownloadEnd(bool success) {
  // Success needs nothing here, because finishing is left to the bar, which may still be filling
  // for up to half a second.
  if (success) return;
  progressBar->object().SetActive(false);
  retryGo->SetActive(true);
  _onFail();
  // The failed attempt's listeners go; `Retry` registers new ones through `OnDownloadClick`.
  StopListening();
}

void DownloadDialog::Retry() {
  Report("click_btn_retry");
  retryGo->SetActive(false);
  OnDownloadClick();
}

void DownloadDialog::OnCloseClick() {
  // Ignores taps and the back key while the dialog isn't fully open, so `_onClose` isn't called a
  // second time during closing.
  if (dialogStatus != UI::DialogStatus::Opened) return;
  Report(COMMON::CLOSE);
  // Closed first, so that an opener who goes on to follow the download keeps its listeners.
  Close();
  _onClose(_isClickDownload);
}

// Overridden so that closing by another route than the close button detaches the listeners too.
void DownloadDialog::Close() {
  BaseDialog::Close();
  StopListening();
}

void DownloadDialog::ChangeStatus(bool isLoading) {
  progressBar->object().SetActive(isLoading);
  downloadBtn->SetActive(!isLoading);
}

// The kind picks both the event and the label: a story goes by its analytics name, and month 3
// becomes "daily_challenge_03".
void DownloadDialog::Report(std::string_view action) const {
  if (_isStory)
    return AnalyticsUtil::LogEvent(DLG_STORY_DOWNLOAD::NAME, action, LevelUtil::AnalyticsStoryName(_index));
  AnalyticsUtil::LogEvent(DLG_DAILY_CHALLENGE_DOWNLOAD::NAME, action,
                          Format("daily_challenge_{0:00}", _index));
}

void DownloadDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields("progressBar", progressBar)("downloadBtn", downloadBtn)("retryGo", retryGo);
  fields("describeTmp", describeTmp)("progressTmp", progressTmp);
  fields.Action("OnDownloadClick", this, &DownloadDialog::OnDownloadClick);
  fields.Action("Retry", this, &DownloadDialog::Retry);
  fields.Action("OnCloseClick", this, &DownloadDialog::OnCloseClick);
}
