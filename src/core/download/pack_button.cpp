/*
 * Takes a button through offering, showing and ending a pack download, with the pack itself left
 * to the subclass. While the dialog is up, it reports progress and results here through the
 * callbacks from OfferDownload; once it closes, OnDialogClosed lets Load follow a download that
 * still runs. _showDownloadDialog tells the two phases apart and decides whether finishing also
 * enters the content.
 */
#include "core/download/pack_button.h"

#include "core/const/screens.h"
#include "core/download/download_dialog.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/progress/progress_bar.h"

using namespace engine;

namespace {

constexpr float kFaceBarSeconds = 0.5f;
constexpr float kBusyAlpha = 0.3f;

}  // namespace

void PackButton::OfferDownload(bool isLoading, int index, bool isStory) {
  const auto setUp = [=, this](DownloadDialog& dialog) {
    _showDownloadDialog = true;
    dialog.Init(isLoading, index, {this, &PackButton::OnDialogClosed}, {this, &PackButton::OnDownloadFinish},
                isStory, {}, {this, &PackButton::ShowProgress}, {this, &PackButton::OnDownloadFail});
  };
  DialogManager::instance().Open<DownloadDialog>(Const::Dialog::DOWNLOAD, {this, setUp});
}

void PackButton::OnDialogClosed(bool downloadStarted) {
  _showDownloadDialog = false;
  if (!downloadStarted) return;
  // The pack is tested first: a download that ended while the dialog was open may no longer count
  // as running, and would then be shown as failed.
  if (HasPack()) return OnDownloadFinish();
  IsDownloading() ? Load() : OnDownloadFail();
}

void PackButton::Load() {
  // Set before the request, so that a result reported at once is not painted over.
  ShowDownloading(true);
  Download({this, &PackButton::OnUpdateProgress},
           {this, [this](bool success) { success ? OnDownloadFinish() : OnDownloadFail(); }});
}

void PackButton::OnUpdateProgress(std::int64_t /*current*/, std::int64_t /*total*/, float progress) {
  ShowProgress(progress);
}

void PackButton::ShowProgress(float share) { progressBar->UpdateProgress(share, kFaceBarSeconds); }

void PackButton::OnDownloadFinish() {
  ShowDownloading(false);
  // Enter runs only for a finish that comes while the dialog is open, and clearing the flag keeps
  // a repeated report from entering again.
  if (std::exchange(_showDownloadDialog, false)) Enter();
}

void PackButton::OnDownloadFail() {
  retryBtn->object().SetActive(true);
  downloadGo->SetActive(false);
}

void PackButton::ShowDownloading(bool isDownloading) {
  SetBusy(isDownloading);
  downloadGo->SetActive(isDownloading);
  retryBtn->object().SetActive(false);
}

void PackButton::SetBusy(bool isBusy) {
  button().set_interactable(!isBusy);
  button().object().GetOrAddComponent<CanvasGroup>().set_alpha(isBusy ? kBusyAlpha : 1);
}

void PackButton::Describe(Fields& fields) {
  fields("progressBar", progressBar)("retryBtn", retryBtn)("downloadGo", downloadGo);
}
